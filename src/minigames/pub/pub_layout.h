#pragma once

#include "engine/node.h"

namespace quib {

void buildMiniCard(Node& root);

}  // namespace quib
