/*
 * Puts the active hero on the home screen and plays its reactions. Changing the hero writes the
 * new index to the save data, then passes that hero's picture, level, icon, HP and name to the
 * displays that show them. Taps and new looks combine an animator trigger with a burst of effects.
 */
#include "home/brave_ctr.h"

#include <fmt/core.h>

#include "engine/world.h"
#include "home/hero_effects.h"

namespace quib {

void BraveCtr::changeBrave(int index) {
    const BraveData& hero = gd->getBraveData(index);
    gd->sd.braveActiveIndex = index;
    changeImg(hero.getID(), hero.getImgStep());
    LvRequests::setLevel(hero.lv);
    MaoBarRequests::upBraveIcon(hero.getBraveID());
    hpctr->setBrave(gd->sd.brave[index], *gd, /*clear=*/false);
    setName(hero.cData->nameMemo);
}

void BraveCtr::changeImg(int type, int look) {
    constexpr float PANEL_GAP = 31;
    // The clamp keeps the sprite's name within the existing looks: 0 loads look 1, and 7 loads
    // look 5.
    braveImg->setNativeSprite(MyWork::loadRSprite(fmt::format("Sprites/brave{}_{}", type, std::clamp(look, 1, LOOKS))));
    // Measured after the new sprite is set, since the panel hangs below the picture: a height of
    // 400 puts it at -200 - 31 = -231.
    braveParaRect->position = {0, -braveImg->node().size.y / 2 - PANEL_GAP};
}

Rect BraveCtr::getTapRect() const {
    const Node& picture = braveImg->node();
    return {picture.position.x, picture.position.y, picture.size.x, picture.size.y};
}

void BraveCtr::cheer(GameMain::LevelType type) {
    // The effects become children of this node, so the pointer has to be brought from world space
    // into the node's own.
    const Vec2 pointer = node().toWorld().inverse()(world().input.pointer);
    const char* state = "normal";
    if (type == GameMain::LevelType::GOD) {
        state = "god";
        hero_effects::godTap(*backdrop, node(), pointer);
    } else if (type == GameMain::LevelType::LUCKY) {
        state = "lucky";
        hero_effects::luckyTap(*backdrop, node(), pointer);
    } else {
        hero_effects::normalTap(node(), pointer);
    }
    // The next tap is never far off, and must not cut a new look's moment short.
    if (animator->stateName() != "transform") animator->trigger(state);
}

void BraveCtr::celebrateLook() {
    animator->trigger("transform");
    hero_effects::newLook(*backdrop, node());
}

}  // namespace quib
