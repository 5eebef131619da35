/*
 * Small builders shared by the menu screens, which turn a third of the foot row, a standing point
 * or a left edge into the centred boxes that the kit takes.
 */
#include "menus/page_layout.h"

#include "foundation/ui/motion.h"

namespace quib::menu_page {

Button& footButton(Node& page, const Phrase& wording, int third, ui::Tone tone) {
    // Buttons 200 wide at a step of 208 leave a gap of 8.
    const Vec2 at{208 * static_cast<float>(third), ui::FOOT_Y};
    return ui::button(page, wording, {.at = at, .size = {200, ui::FOOT_HEIGHT}, .tone = tone, .font = 28});
}

Image& figure(Node& parent, const std::string& path, Vec2 feet, Vec2 size) {
    // The drawings leave a little room under the feet for the shadow.
    constexpr float SOLES = 0.06f;
    Image& image = ui::picture(parent, path, {feet, size});
    image.node().pivot.y = SOLES;
    ui::breathe(image.node());
    return image;
}

Node& glow(Node& parent, Vec2 at, float diameter, Color color) {
    Image& light = ui::picture(parent, "ui/fx/glow", {at, {diameter, diameter}});
    light.color = color;
    return light.node();
}

ui::TextStyle lineFrom(Vec2 left, float width, float font, Color color) {
    // `at` is the middle of the line: a left edge of -112 and a width of 250 give 13.
    return {.at = {left.x + width / 2, left.y},
            .size = {width, font + 6},
            .font = font,
            .color = color,
            .align = Align::LEFT,
            .wrap = false};
}

}  // namespace quib::menu_page
