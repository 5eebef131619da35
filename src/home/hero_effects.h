#pragma once

#include "engine/node.h"

/// The bursts around the hero. Each removes itself. `back` is drawn behind the picture and `front` over it; both have
/// their origin at its centre.
namespace quib::hero_effects {

void normalTap(Node& front, Vec2 at);
void luckyTap(Node& back, Node& front, Vec2 at);
void godTap(Node& back, Node& front, Vec2 at);
void newLook(Node& back, Node& front);

}  // namespace quib::hero_effects
