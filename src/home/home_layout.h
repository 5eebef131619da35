#pragma once

#include "engine/node.h"

namespace quib {

/// The middle of the hero's picture on the canvas, and where it stands.
inline constexpr Vec2 HERO_CENTRE{0, -14};
inline constexpr Vec2 HERO_FEET{0, -146};
/// Roughly what the hero and its panel cover, and the row of buttons under them.
inline constexpr Rect HERO_AREA{-135, -300, 270, 430};
inline constexpr Rect BUTTONS_AREA{-320, -440, 640, 100};
/// The lower edge of the bars along the top.
inline constexpr float TOP_BAR_BOTTOM = 228;

/// Adds the home screen, "CanvasHome", and its driver, "GameCtr", to the scene.
void buildHome(Node& root);
/// The tag on a button that leads to something not seen yet.
Node& addNewMark(Node& button, Vec2 at);

}  // namespace quib
