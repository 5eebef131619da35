#pragma once

#include "foundation/ui/kit.h"

/// What the layouts of the menu screens have in common.
namespace quib::menu_page {

/// The width of a panel that reaches across the page.
inline constexpr float WIDTH = 616;
/// What lies between the title bar and the row of buttons at the foot.
inline constexpr float BODY_TOP = 290;
inline constexpr float BODY_BOTTOM = -346;
inline constexpr ui::Box BODY{{0, (BODY_TOP + BODY_BOTTOM) / 2}, {WIDTH, BODY_TOP - BODY_BOTTOM}};

/// The middle of one of the body's equal rows, counted from the top.
constexpr float rowY(int row, int rows) {
    return BODY_TOP - (static_cast<float>(row) + 0.5f) * BODY.size.y / static_cast<float>(rows);
}

/// A button in the left (-1), middle (0) or right (1) third of the foot row.
Button& footButton(Node& page, const Phrase& wording, int third, ui::Tone tone = ui::Tone::USUAL);
/// A character that stands on a point and breathes. An empty path leaves the sprite to the code.
Image& figure(Node& parent, const std::string& path, Vec2 feet, Vec2 size);
/// A soft light to put behind a picture.
Node& glow(Node& parent, Vec2 at, float diameter, Color color);
/// A line of text that starts at `left` and never wraps.
ui::TextStyle lineFrom(Vec2 left, float width, float font, Color color = ui::WHITE);

}  // namespace quib::menu_page
