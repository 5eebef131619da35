#pragma once

#include <string>

#include "engine/color.h"
#include "engine/per_world.h"
#include "engine/sprite.h"
#include "foundation/drawing/drawing_layer.h"

namespace quib {

/// Immediate-mode drawing on the logical screen. What is drawn in an update lies over the scene for that frame only.
class MyDraw {
public:
    /// How labels are set. The size is in logical units, so that it outlasts a change of the window's size.
    struct Style {
        float fontSize = 12;
        Color color;
    };

    static inline LayerScreen& screen = perWorld(LayerScreen{});

    Style style;
    Color fillRectColor;

    /// Channels go from 0 to 255, and opacities from 0 to 1.
    static Color makeColor(int r, int g, int b, float a = 1);
    static Color makeAlpha(float a) { return Color{}.withAlpha(a); }
    void setFontSize(float size) { style.fontSize = size; }
    void setColor(int r, int g, int b) { style.color = makeColor(r, g, b); }
    void setColorRect(int r, int g, int b, float a = 1) { fillRectColor = makeColor(r, g, b, a); }

    void fillRect(float x, float y, float w, float h) const;
    void fillRect2(float x, float y, float w, float h) const { fillRect(x, y, w, h); }
    /// Leaves out one unit at each corner.
    void fillRectRound(float x, float y, float w, float h) const;
    /// A dark band across the screen, with a line above and below it. Its colour stays as the fill colour.
    void maku(float cy, float h);
    /// One line, with its top left at (x, y).
    void label(const std::string& text, float x, float y) const;

    /// An image's native size counts as logical units here. One that is missing draws nothing.
    static void draw(Sprite image, float x, float y, float a = 1);
    static void drawScaled(Sprite image, float x, float y, float w, float h, float a = 1);
    /// At s times its size, centred on (x, y).
    static void drawScaledC(Sprite image, float x, float y, float s, float a = 1);
    /// A part, measured from the image's top left, at its own size.
    static void drawCopy(Sprite image, float x, float y, float ox, float oy, float ow, float oh);
    /// Unlike the opaque form, this measures from the bottom left and stretches the part to the whole image's size.
    static void drawCopy(Sprite image, float x, float y, float ox, float oy, float ow, float oh, float a);
    /// A part, measured from the image's bottom left, stretched over a rectangle.
    static void drawCopyScaled(Sprite image, float x, float y, float w, float h, float ox, float oy, float ow, float oh,
                               float a = 1);
};

}  // namespace quib
