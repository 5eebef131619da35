#pragma once

#include <initializer_list>
#include <string>

#include "engine/image.h"
#include "engine/text_layout.h"

namespace quib {

enum class Align { LEFT, CENTER, RIGHT };
enum class VAlign { TOP, MIDDLE, BOTTOM };

/// A text set in its node's rectangle. A node without a size sets it around its pivot.
class Text : public Graphic {
public:
    using Graphic::Graphic;

    TextFormat format;
    Align align = Align::CENTER;
    VAlign valign = VAlign::MIDDLE;

    void setText(std::string text);
    /// A braced pair of literals would be taken for the two ends of one string.
    void setText(std::initializer_list<const char*>) = delete;
    const std::string& text() const { return text_; }

    const TextLayout& layout();
    /// The height that the text needs at its box's width and its full font size.
    float preferredHeight() const;
    /// The top left of a line, in the node's space.
    Vec2 lineCorner(std::size_t line);

    void draw(Painter& painter, const DrawState& state) override;

private:
    float sharpScale(const Affine& transform);

    std::string text_;
    TextLayout layout_;
    bool stale_ = true;
    TextFormat laid_format_;
    Vec2 laid_box_;
    float last_scale_ = 0;
    float sharp_scale_ = 0;
};

}  // namespace quib
