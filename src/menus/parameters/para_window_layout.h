#pragma once

#include "engine/node.h"

namespace quib {

/// The five pages about a hero.
void buildParaWindow(Node& root);

}  // namespace quib
