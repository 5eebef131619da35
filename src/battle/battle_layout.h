/*
 * Declares the builder that fills a node with the boss battle.
 */
#pragma once

#include "engine/node.h"

namespace quib::Battle {

void buildBattle(Node& root);

}  // namespace quib::Battle
