#include "battle/view/bom.h"

#include "engine/world.h"
#include "state/game_data.h"

namespace quib::Battle {

void Bom::update(float dt) {
    Random& random = world().decorRandom;
    quiet_.tick(dt);
    if (!random.chance(per)) return;
    node().instantiate(mode == Mode::VELMO ? bom_base_velmo : bom_base, "bom").position = {
        random.real(-spread.x, spread.x), random.real(-spread.y, spread.y)};

    // A bang for every one of them would be plain noise.
    if (!quiet_.isEnd()) return;
    quiet_.set(0.28f);
    GameData::find().se("minibattle/bom");
}

}  // namespace quib::Battle
