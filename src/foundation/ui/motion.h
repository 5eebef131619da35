#pragma once

#include "engine/color.h"
#include "engine/node.h"

/// Stock movements. They act on a node's pose, so its own position, scale and transparency stay the code's to set.
namespace quib::ui {

/// Grows in with a little overshoot, once.
void popIn(Node& node);
void fadeIn(Node& node, float seconds = 0.15f);
/// A character at rest. Put the node's pivot at its feet.
void breathe(Node& node);
/// Floats up and down for ever.
void bob(Node& node, float height = 4, float seconds = 0.9f);
/// Swells and shrinks for ever, to draw the eye.
void pulse(Node& node, float amount = 0.08f, float seconds = 0.9f);
/// A burst of stars for a reward; it removes itself.
void sparkle(Node& parent, Vec2 at, Color color = Color::hex(0xffe95c), float reach = 110);

}  // namespace quib::ui
