#pragma once

#include "engine/node.h"

namespace quib {

/// The scene that lasts for the whole run: the camera, the game state, the home screen and the banner.
void buildFirstScene(Node& root);

}  // namespace quib
