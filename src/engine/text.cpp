/*
 * Lays a text out in its node's box and paints it line by line, the outline beneath the ink. The
 * layout is cached and redone on demand, and both drawing and the placing of lines go through that
 * cache.
 */
#include "engine/text.h"

#include "engine/world.h"

namespace quib {

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    stale_ = true;
}

const TextLayout& Text::layout() {
    // The format and the node's size can be changed directly, without a call to this class, so
    // they are compared with the copies used last time.
    if (stale_ || format != laid_format_ || node().size != laid_box_) {
        laid_format_ = format;
        laid_box_ = node().size;
        layout_ = layOutText(text_, format, laid_box_, world().font);
        stale_ = false;
    }
    return layout_;
}

float Text::preferredHeight() const {
    TextFormat full_size = format;
    // Without a minimum the text is not shrunk, and the box height of 0 below sets no limit. The
    // cached layout stays untouched.
    full_size.minFontSize = 0;
    return layOutText(text_, full_size, {node().size.x, 0}, world().font).size.y;
}

Vec2 Text::lineCorner(std::size_t line) {
    const TextLayout& set = layout();
    const Rect box = node().rect();
    // A line that does not exist counts as having no width, so an empty text still yields a
    // corner, as a caret needs.
    const float width = line < set.lines.size() ? set.lines[line].width : 0;
    const float height = std::max(set.size.y, set.fontSize);
    // The enumerators' order matters: 0, 1 and 2 halve to none, half and all of the spare room. A
    // line of 100 in a box of 300 is shifted by 0, 100 or 200.
    const float left = box.x + (box.width - width) * static_cast<float>(align) / 2;
    const float top = box.high().y - (box.height - height) * static_cast<float>(valign) / 2;
    return {left, top - static_cast<float>(line) * set.fontSize * format.lineSpacing};
}

/// A text at rest is rasterised at exactly its size. One that is popping or pulsing keeps a raster that is large
/// enough, rather than making a new one every frame.
float Text::sharpScale(const Affine& transform) {
    const float scale = std::max(transform.right.length(), transform.up.length());
    // Two equal scales in a row count as rest. From a raster at 1, growing to 1.2 keeps it, while
    // 1.3 makes one at 2, which then serves up to 2.5.
    if (scale == last_scale_ || last_scale_ == 0) {
        sharp_scale_ = scale;
    } else if (scale > sharp_scale_ * 1.25f) {
        sharp_scale_ = std::ceil(scale);
    }
    last_scale_ = scale;
    return sharp_scale_;
}

void Text::draw(Painter& painter, const DrawState& state) {
    if (text_.empty() || color.a <= 0) return;
    const TextLayout& set = layout();
    const float scale = sharpScale(state.transform);
    const auto drawLines = [&](Color ink, float spread) {
        for (std::size_t i = 0; i < set.lines.size(); ++i) {
            const Vec2 corner = lineCorner(i);
            const Rect area{corner.x, corner.y - set.fontSize, set.lines[i].width, set.fontSize};
            // Lines scrolled out of the clip are not sent to the painter.
            if (!state.transform.bounds(area).overlaps(state.clip)) continue;
            painter.text(state.transform, {set.lines[i].text, corner, set.fontSize, spread, ink * state.tint, scale});
        }
    };
    // Drawn first so that the ink covers its inner part; it fades along with the text's own alpha.
    if (outline.width > 0) drawLines(outline.color.withAlpha(outline.color.a * color.a), outline.width);
    drawLines(color, 0);
}

}  // namespace quib
