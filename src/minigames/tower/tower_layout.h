/*
 * Declares two layout builders; each takes the root node it fills.
 */
#pragma once

#include "engine/node.h"

namespace quib {

void buildTower(Node& root);
void buildHandSign(Node& root);

}  // namespace quib
