#pragma once

#include "engine/node.h"

namespace quib {

void buildRanking(Node& root);
/// The overlay that covers a screen while it waits for the server.
void buildNowLoading(Node& root);

}  // namespace quib
