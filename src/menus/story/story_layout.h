/*
 * Declares the builders of the story list and the story player.
 */
#pragma once

#include "engine/node.h"

namespace quib::Story {

void buildStorySelect(Node& root);
void buildStory(Node& root);

}  // namespace quib::Story
