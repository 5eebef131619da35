/*
 * Shows a hand sign and ends its pulse with the look of a win, a loss or a draw; `update` destroys
 * the node once a time set by `autoDestroy` is over.
 */
#include "minigames/tower/ef_te.h"

namespace quib {

void EfTe::init(TowerTe te) {
    shown_ = te;
    img->setNativeSprite(sprites.at(static_cast<std::size_t>(te)));
}

void EfTe::win() {
    constexpr float GLORY_SECONDS = 1.5f;
    same();
    img->outline = outline;
    ef_outline->enabled = true;
    autoDestroy(GLORY_SECONDS);
}

void EfTe::lose() {
    same();
    ef_biglost->enabled = true;
    ef_shake->enabled = true;
}

void EfTe::draw() {
    same();
    // Borrows the loser's effect, with a third of its frames and without the shake.
    ef_biglost->frame /= 3;
    ef_biglost->size = 1.5f;
    ef_biglost->enabled = true;
}

void EfTe::autoDestroy(float time) {
    autoDestroy_on = true;
    autoDestroy_time.set(time);
}

void EfTe::update(float dt) {
    autoDestroy_time.tick(dt);
    if (autoDestroy_on && autoDestroy_time.isEnd()) node().destroy();
}

}  // namespace quib
