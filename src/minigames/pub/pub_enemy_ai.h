#pragma once

#include "minigames/pub/pub_match.h"

namespace quib {

/// The opponent's move for this turn, by its play style.
PubMove chooseEnemyMove(const PubMatch& match, Random& random);

}  // namespace quib
