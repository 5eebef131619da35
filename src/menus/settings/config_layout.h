#pragma once

#include "engine/node.h"

namespace quib {

/// The settings screen.
void buildConfig(Node& root);

}  // namespace quib
