/*
 * Turns a hero or an id into a sprite's path and loads it, with the hero's numbers clamped first.
 */
#include "minigames/pictures.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/my_work.h"
#include "state/save_data.h"

namespace quib {

Sprite heroFace(const BraveData& hero) {
    constexpr int LOOKS = 5;
    const int type = std::clamp(hero.getID(), 1, SaveData::Length::BRAVE_TYPES);
    // A look of 7 loads look 5, and 0 loads look 1.
    return MyWork::loadRSprite(fmt::format("Sprites/face{}_{}", type, std::clamp(hero.getImgStep(), 1, LOOKS)));
}

Sprite monsterPicture(int id) {
    return MyWork::loadRSprite(fmt::format("img/enemyL/dan_e{}@2x", id));
}

}  // namespace quib
