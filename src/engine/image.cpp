/*
 * Draws a node's picture as one or more quads in the node's own space. Image::draw settles the
 * rectangle, lays down rim copies first so that the picture covers them, then paints the picture
 * itself; both go through drawShape, which cuts a quad into nine when there is a border.
 */
#include "engine/image.h"

#include <array>

namespace quib {

void Image::setNativeSprite(Sprite native) {
    sprite = native;
    setNativeSize();
}

void Image::draw(Painter& painter, const DrawState& state) {
    Rect rect = node().rect();
    if (!sprite || rect.empty() || !state.transform.bounds(rect).overlaps(state.clip)) return;
    if (keepAspect) {
        const Vec2 native = sprite.size();
        // The smaller ratio wins: a 100x50 sprite in a 200x200 rectangle gets min(2, 4) = 2 and is
        // drawn 200x100, centred.
        rect = Rect::around(rect.centre(), native * std::min(rect.width / native.x, rect.height / native.y));
    }

    if (outline.width > 0) {
        constexpr int COPIES = 12;
        const Color rim = outline.color.withAlpha(outline.color.a * color.a) * state.tint;
        for (int i = 0; i < COPIES; ++i) {
            // Twelve copies sit 30 degrees apart. The shift applies inside the node's transform,
            // so the rim scales and turns with the node.
            const Affine shift{.origin = heading(360.0f * i / COPIES) * outline.width};
            drawShape(painter, state.transform * shift,
                      {.sprite = sprite, .rect = rect, .color = rim, .silhouette = true});
        }
    }
    // Doubling turns the neutral grey 0.5 into a factor of 1.
    const Color shade = material ? material->color * Color::grey(2) : Color{};
    drawShape(painter, state.transform,
              {.sprite = sprite, .rect = rect, .color = color * shade * state.tint, .blend = blend});
}

void Image::drawShape(Painter& painter, const Affine& transform, Quad quad) const {
    if (border <= 0) return painter.quad(transform, quad);

    // The corners shrink evenly when the rectangle is too small for them.
    const Rect whole = quad.rect;
    // With a border of 20 and a width of 30, edge is 15, so the middle column has no width and is
    // skipped below. The cuts still use the full border, 0.2 and 0.8 of a 100-wide sprite.
    const float edge = std::min({border, whole.width / 2, whole.height / 2});
    const Vec2 cut{border / sprite.size().x, border / sprite.size().y};
    const Vec2 inset{edge, edge};
    const std::array<Vec2, 4> stops{whole.low(), whole.low() + inset, whole.high() - inset, whole.high()};
    const std::array<Vec2, 4> cuts{Vec2{}, cut, Vec2{1, 1} - cut, Vec2{1, 1}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            quad.rect = Rect::between({stops[column].x, stops[row].y}, {stops[column + 1].x, stops[row + 1].y});
            quad.part = Rect::between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
            if (!quad.rect.empty()) painter.quad(transform, quad);
        }
    }
}

void Fill::draw(Painter& painter, const DrawState& state) {
    painter.quad(state.transform, {.rect = node().rect(), .color = color * state.tint});
}

}  // namespace quib
