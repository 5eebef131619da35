#pragma once

#include "engine/node.h"

// How the mini-games celebrate. Every effect removes itself.

namespace quib {

/// A fountain of coins, for gold.
void showCoins(Node& parent, Vec2 at);
/// Stars that rain down the page, for the middle and the end of a run. `page` has the screen's origin.
void showConfetti(Node& page);

}  // namespace quib
