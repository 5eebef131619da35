/*
 * Builds the composite widgets out of the kit's panels, pictures and texts, then adds the
 * component that drives them and returns it. Gauge and slider share one hollow with a bar. The
 * parts are made first because the components take them as constructor arguments or, like
 * `TextWindowCtr` with its animator, look them up on the node. Sizes are derived from the box,
 * height or width that the caller gives.
 */
#include "foundation/ui/controls.h"

#include "foundation/my_work.h"
#include "foundation/ui/motion.h"

namespace quib::ui {
namespace {

/// A hollow with a coloured bar in it that grows from the left; returns the bar.
Node& barInHollow(Node& parent, const Box& box, Color color) {
    Node& hollow = panel(parent, box, Skin::PLATE, INK);
    // The rim is a seventh of the height, kept within 1 to 4 units. A box of 200 by 28 gets a rim
    // of 4, so the bar starts at -96 and is 192 by 20.
    const float rim = std::clamp(box.size.y / 7, 1.0f, 4.0f);
    Node& bar = hollow.addChild("bar", {rim - box.size.x / 2, 0}, box.size - Vec2{rim, rim} * 2);
    // With the pivot on its left edge, a change of width or scale leaves that edge where it is.
    bar.pivot.x = 0;
    auto& image = bar.add<Image>(MyWork::loadRSprite("ui/bar"));
    image.border = 12;
    image.color = color;
    return bar;
}

}  // namespace

Gauge& gauge(Node& parent, const Box& box, Color color) {
    return barInHollow(parent, box, color).add<Gauge>();
}

MyUIImageNum& number(Node& parent, const NumberStyle& style) {
    const auto& digits = MyWork::loadRSprites("img/num14x24");
    Node& node = parent.addChild("number", style.at);
    auto& base = node.addChild("base").add<Image>();
    base.color = style.color;
    base.node().setScale(style.height / digits.at(0).size().y);

    auto& number = node.add<MyUIImageNum>(base, digits);
    number.digit = style.digits;
    number.rightAlignment = style.rightAligned;
    number.offset = -0.1f;  // Neighbours share their outline.
    // Puts the base half a step inside the anchor. Right-aligned with 8 digits it sits at -7.5
    // steps, so that eight cells of one step each end at the anchor.
    base.node().position.x = number.digitStep() * (style.rightAligned ? 0.5f - static_cast<float>(style.digits) : 0.5f);
    return number;
}

Slider& slider(Node& parent, const Box& box, Color color) {
    constexpr float KNOB = 52;
    Node& node = parent.addChild("slider", box.at, box.size);
    Node& bar = barInHollow(node, {{}, {box.size.x - KNOB / 2, 26}}, color);
    Node& knob = picture(node, "ui/knob", {{}, {KNOB, KNOB}}).node();
    // The knob's travel leaves half a knob at both ends: 248 units in a box 300 wide. The hollow,
    // 274 wide, reaches 13 units past the knob's centre at either extreme.
    return node.add<Slider>(bar, knob, box.size.x - KNOB);
}

TextInput& textField(Node& parent, const Box& box, const Phrase& placeholder) {
    Node& field = panel(parent, box, Skin::PAPER);
    field.clips = true;
    TextStyle style{.size = box.size - Vec2{44, 16}, .font = 34, .color = INK, .align = Align::LEFT, .wrap = false};
    auto& input = field.add<TextInput>(text(field, style));
    // `text` has already copied what it needs, so the style can be altered for the placeholder.
    style.font = 26;
    style.color = INK.withAlpha(0.45f);
    style.at.x = 6;
    input.placeholder = label(field, placeholder, style).node();
    return input;
}

ScrollView& scrollView(Node& parent, const Box& box, ScrollView::Axis axis) {
    constexpr float THICKNESS = 6;
    Node& node = parent.addChild("scroll", box.at, box.size);
    auto& view = node.add<ScrollView>(axis);
    // Distance from the centre to the middle of the bar when it lies flush with the side: 197
    // across for a box 400 wide. Y points up, so the lower edge is negative.
    const Vec2 edge = (box.size - Vec2{THICKNESS, THICKNESS}) / 2;
    const Vec2 at = axis == ScrollView::Axis::VERTICAL ? Vec2{edge.x, 0} : Vec2{0, -edge.y};
    view.thumb = panel(node, {at, {THICKNESS, THICKNESS}}, Skin::PLATE, QUIET.withAlpha(0.7f));
    view.thumb->hide();
    return view;
}

Text& speech(Node& parent, const Box& box, float font) {
    Node& balloon = panel(parent, box, Skin::PAPER);
    picture(balloon, "ui/speech_tail", {{-box.size.x / 2 - 7, 0}});
    return text(balloon, {.size = box.size - Vec2{36, 24}, .font = font, .color = INK, .align = Align::LEFT});
}

TextWindowCtr& messageWindow(Node& parent, Vec2 at, float width) {
    // 25 full-width characters and a margin make the width.
    const float font = width / 26.6f;
    // A width of 532 gives a font of 20, a window 106 high and a text area of 500 by 72, which is
    // 24 units for each of the three rows.
    Node& window = panel(parent, {at, {width, font * 5.3f}});
    window.name = "textWindow";
    Text& rows = text(window, {.size = {font * 25, font * 3.6f},
                               .font = font,
                               .align = Align::LEFT,
                               .valign = VAlign::TOP,
                               .wrap = false,
                               .minFont = font * 0.75f});

    Image& more = picture(window, "ui/arrow", {{width / 2 - font * 1.3f, -font * 2.4f}, {font * 1.3f, font * 1.3f}});
    more.color = GOLD;
    more.node().rotation = -90;
    bob(more.node(), font / 8, 0.6f);

    // `TextWindowCtr` fetches this animator in its constructor and drives it by the names "open"
    // and "close", so it must be added first and the names must match.
    auto& animator = window.add<Animator>();
    animator.state("idle");
    animator.state("open", 0.15f).track(window, Channel::SCALE_Y, {{0, 0.1f}, {1, 1}});
    animator.state("close", 0.15f)
        .whileFlag("close")
        .hold()
        .track(window, Channel::SCALE_Y, {{0, 1}, {1, 0.1f}})
        .track(window, Channel::ALPHA, {{0.5f, 1}, {1, 0}});
    return window.add<TextWindowCtr>(rows, more.node());
}

}  // namespace quib::ui
