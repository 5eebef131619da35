#pragma once

#include "foundation/drawing/my_camera.h"

/// The space that the quest cards lie in. It counts in the logical screen's units, from its centre.
namespace quib::board {

inline constexpr float SCALE = CANVAS_SIZE.x / MyCamera::setW;
inline constexpr float CARD_SCALE = 1.28f;
/// A card, in canvas units.
inline constexpr Vec2 CARD{164, 148};
inline constexpr int RIGHT = MyCamera::setW / 2;
inline constexpr int TOP = MyCamera::setH / 2;

/// A card whose centre leaves the board is thrown away.
inline bool contains(Vec2 point) {
    return std::abs(point.x) <= RIGHT && point.y >= 10 - TOP && point.y <= TOP - 130;
}

}  // namespace quib::board
