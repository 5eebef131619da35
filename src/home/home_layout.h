#pragma once

#include "engine/node.h"

namespace quib {

/// Adds the home screen, "CanvasHome", and its driver, "GameCtr", to the scene.
void buildHome(Node& root);

}  // namespace quib
