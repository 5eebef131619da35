#pragma once

#include "engine/node.h"

// Where each story takes place. A story that is not listed takes place where the first one does.

namespace quib::Story {

/// The backdrop, with whoever watches from it, in canvas units.
void addScenery(Node& parent, int story_id);
/// Fills a small frame with a darkened part of the backdrop.
void addGlimpse(Node& frame, int story_id);
/// Fills a frame with the three heroes under the stars.
void addCover(Node& frame);
/// Which of their five looks the heroes have grown into by then.
int heroLook(int story_id);

}  // namespace quib::Story
