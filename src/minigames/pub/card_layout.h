#pragma once

#include "engine/node.h"

namespace quib {

/// A pub card on the table; in the hand it is smaller.
inline constexpr Vec2 CARD_SIZE{120, 160};

/// A face-up card with a `MiniCardCardCtr`, which still needs its `init`.
void buildPubCard(Node& root);

}  // namespace quib
