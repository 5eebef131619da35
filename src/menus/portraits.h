#pragma once

#include <vector>

#include "engine/sprite.h"
#include "state/character_data.h"

namespace quib {

/// The heroes' full-length portraits, shared by every screen that asks for one.
class Portraits {
public:
    /// The type and the look are both counted from 1.
    static Sprite getBraveSprite(int braveID, int imgID);
    /// The hero as it looks now.
    static Sprite getBraveSprite(const BraveData& hero);
    static void resetBraveSprite() { list_brave.clear(); }

private:
    static inline std::vector<Sprite>& list_brave = perWorld(std::vector<Sprite>());
};

}  // namespace quib
