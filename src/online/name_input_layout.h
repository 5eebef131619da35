#pragma once

#include "engine/node.h"

namespace quib {

/// The welcome page with the name panel. It starts hidden.
void buildNameInput(Node& root);

}  // namespace quib
