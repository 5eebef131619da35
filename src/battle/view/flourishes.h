#pragma once

#include "engine/color.h"
#include "engine/node.h"

// The small sights that go with the battle's messages. Each appears at a point of `layer`, and removes itself.

namespace quib::Battle::flourish {

/// A number that jumps out and fades.
void number(Node& layer, Vec2 at, int amount, Color color);
void healing(Node& layer, Vec2 at, Color color);
void boost(Node& layer, Vec2 at);
/// A monster comes or goes in it.
void smoke(Node& layer, Vec2 at);
/// Rings that spread over the whole screen, with a roar.
void shockwave(Node& layer, Vec2 at, Color color);
/// The whole screen blinks once.
void glare(Node& layer);
/// The word of victory in a rain of stars. Unlike the others, it stays.
void celebration(Node& layer);

}  // namespace quib::Battle::flourish
