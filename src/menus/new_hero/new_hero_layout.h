#pragma once

#include "engine/node.h"

namespace quib {

/// The choice of a hero for a new run.
void buildNewBraveSelect(Node& root);

}  // namespace quib
