/*
 * Fetches a hero's portrait sprite by a path built from type and look, loading it on the first
 * request and keeping it in a shared list for later ones.
 */
#include "menus/portraits.h"

#include <fmt/core.h>

#include <algorithm>

#include "home/brave_ctr.h"
#include "state/save_data.h"

namespace quib {

Sprite Portraits::getBraveSprite(int braveID, int imgID) {
    const std::string path = fmt::format("Sprites/brave{}_{}", braveID, imgID);
    const auto cached = std::ranges::find(list_brave, path, &Sprite::path);
    if (cached != list_brave.end()) return *cached;
    const Sprite loaded = MyWork::loadRSprite(path);
    // A failed load is not kept, so the next request for that path tries again.
    if (loaded) list_brave.push_back(loaded);
    return loaded;
}

Sprite Portraits::getBraveSprite(const BraveData& hero) {
    return getBraveSprite(std::clamp(hero.getID(), 1, SaveData::Length::BRAVE_TYPES),
                          std::clamp(hero.getImgStep(), 1, BraveCtr::LOOKS));
}

}  // namespace quib
