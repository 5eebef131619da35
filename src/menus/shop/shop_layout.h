#pragma once

#include "engine/node.h"

namespace quib {

/// The orb shop.
void buildShop(Node& root);

}  // namespace quib
