#pragma once

#include "engine/geometry.h"

namespace quib {

/// How the canvas sits on a screen: as large as fits, centred between bars.
struct Viewport {
    /// In pixels.
    Vec2 screen = CANVAS_SIZE;

    float pixelsPerUnit() const { return std::min(screen.x / CANVAS_SIZE.x, screen.y / CANVAS_SIZE.y); }
    /// From the canvas to pixels counted from the screen's top left.
    Affine toPixels() const { return {{pixelsPerUnit(), 0}, {0, -pixelsPerUnit()}, screen / 2}; }
    Affine toCanvas() const { return toPixels().inverse(); }
};

}  // namespace quib
