#pragma once

#include "engine/image.h"
#include "state/character_data.h"

// The cast, as the mini-games show it.

namespace quib {

/// In the hero's present look. A type or a look that has no picture takes the nearest that has.
Sprite heroFace(const BraveData& hero);
/// The large picture of a monster or a card.
Sprite monsterPicture(int id);

}  // namespace quib
