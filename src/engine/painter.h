#pragma once

#include <string_view>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/sprite.h"

namespace quib {

/// What a node inherits from its ancestors when it is drawn.
struct DrawState {
    /// From the node's space to the canvas.
    Affine transform;
    /// Multiplies the node's colours. Above 1 it brightens them.
    Color tint;
    /// The part of the canvas that can be seen.
    Rect clip = Rect::around({}, CANVAS_SIZE);
};

enum class Blend { NORMAL, ADD };

/// A rectangle filled with part of a picture, or with plain colour when there is no sprite.
struct Quad {
    Sprite sprite;
    Rect rect;
    /// The part of the picture, as fractions from its bottom left.
    Rect part{0, 0, 1, 1};
    Color color;
    Blend blend = Blend::NORMAL;
    /// Paints the picture's shape in `color` alone.
    bool silhouette = false;
};

/// One line of text, or the outline behind it.
struct TextRun {
    std::string_view text;
    /// The top left of the line, which is `fontSize` high.
    Vec2 corner;
    float fontSize = 0;
    /// Above 0, the glyphs are fattened by this much on every side.
    float spread = 0;
    Color color;
    /// Canvas units for each unit of the line that it is rasterised for.
    float sharpAtScale = 1;
};

/// Where a frame is drawn to. Coordinates are canvas units after `transform`.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void clip(const Rect& area) = 0;
    virtual void quad(const Affine& transform, const Quad& quad) = 0;
    virtual void text(const Affine& transform, const TextRun& run) = 0;
};

}  // namespace quib
