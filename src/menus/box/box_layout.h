#pragma once

#include "engine/node.h"

namespace quib {

/// The hero box.
void buildBraveBox(Node& root);

}  // namespace quib
