/*
 * Turns skins, tones and style structs into nodes with images, texts and buttons. Panels and
 * buttons both go through `sliced`, and every fixed wording through `label`, which builds on
 * `text`. Larger pieces are found again by child name: `caption` and `arrowButton` depend on the
 * names that `button` gives. Children are added from back to front, so a blocker comes before the
 * content that it must not cover.
 */
#include "foundation/ui/kit.h"

#include "foundation/my_work.h"
#include "foundation/ui/motion.h"
#include "foundation/ui_text_jp_or_en.h"

namespace quib::ui {
namespace {

struct Slices {
    const char* path;
    float border;
};

Slices slicesOf(Skin skin) {
    switch (skin) {
        case Skin::PANEL: return {"ui/panel", 28};
        case Skin::ROW: return {"ui/row", 20};
        case Skin::WELL: return {"ui/well", 20};
        case Skin::PAPER: return {"ui/paper", 20};
        case Skin::CARD: return {"ui/card", 20};
        case Skin::FRAME: return {"ui/frame", 20};
        default: return {"ui/plate", 14};
    }
}

Slices slicesOf(Tone tone) {
    switch (tone) {
        case Tone::MAIN: return {"ui/button_main", 28};
        case Tone::MAGIC: return {"ui/button_magic", 28};
        case Tone::GOLD: return {"ui/button_gold", 28};
        default: return {"ui/button_usual", 28};
    }
}

// The border belongs to the sprite, which is why `Slices` carries the two together; a new skin or
// tone needs both.
Image& sliced(Node& parent, const Box& box, Slices slices) {
    auto& image = parent.addChild("panel", box.at, box.size).add<Image>(MyWork::loadRSprite(slices.path));
    image.border = slices.border;
    return image;
}

}  // namespace

Node& panel(Node& parent, const Box& box, Skin skin, Color tint) {
    Image& image = sliced(parent, box, slicesOf(skin));
    image.color = tint;
    return image.node();
}

Node& fill(Node& parent, const Box& box, Color color) {
    return parent.addChild("fill", box.at, box.size).add<Fill>(color).node();
}

Image& picture(Node& parent, const std::string& path, const Box& box) {
    auto& image = parent.addChild("picture", box.at, box.size).add<Image>();
    if (!path.empty()) image.sprite = MyWork::loadRSprite(path);
    image.keepAspect = true;
    // Comes after the sprite is set, since the native size is taken from it.
    if (box.size == Vec2{}) image.setNativeSize();
    return image;
}

Text& text(Node& parent, const TextStyle& style) {
    auto& text = parent.addChild("text", style.at, style.size).add<Text>();
    text.format = {.fontSize = style.font, .minFontSize = style.minFont, .wrap = style.wrap};
    text.color = style.color;
    text.align = style.align;
    text.valign = style.valign;
    // The outline grows with the font: 2.7 units at size 24, 3.2 at 32.
    if (style.outlined) text.outline = {INK, 1.2f + style.font / 16};
    return text;
}

Text& label(Node& parent, const Phrase& wording, const TextStyle& style) {
    Text& made = text(parent, style);
    // The component looks up the `Text` on its node and takes its font size as the default, so the
    // text must be complete first. It writes that size back every frame, which undoes a later
    // change to `format.fontSize`.
    made.node().add<UITextJpOrEn>(wording);
    return made;
}

Button& button(Node& parent, const Phrase& wording, const ButtonStyle& style) {
    Node& node = sliced(parent, {style.at, style.size}, slicesOf(style.tone)).node();
    node.name = "button";

    // The face is what lies inside the outline and above the lip.
    Box face{{0, 3}, style.size - Vec2{24, std::min(20.0f, style.size.y / 4)}};
    // For the default 260 by 88 the face is 236 by 68. The icon is then 62 square and centred at
    // -83, spanning -114 to -52, and the caption keeps 168 units from -50 on. Without a wording
    // the icon stays in the middle.
    if (!style.icon.empty()) {
        const float side = std::min(face.size.x, face.size.y) - 6;
        const float x = wording.japanese.empty() ? 0 : (side - face.size.x) / 2 + 4;
        picture(node, style.icon, {{x, face.at.y}, {side, side}}).node().name = "icon";
        face.at.x += (side + 6) / 2;
        face.size.x -= side + 6;
    }
    // Made even for an empty wording, so `caption` also works on an arrow button. A `tapArea` has
    // no such child.
    label(node, wording, {.at = face.at, .size = face.size, .font = style.font, .outlined = true, .wrap = false})
        .node()
        .name = "caption";
    return node.add<Button>();
}

Text& caption(const Button& button) {
    return button.node().child("caption").get<Text>();
}

Button& arrowButton(Node& parent, float degrees, const Box& box, Tone tone) {
    Button& made = button(parent, {}, {.at = box.at, .size = box.size, .tone = tone, .icon = "ui/arrow"});
    made.node().child("icon").rotation = degrees;
    return made;
}

Button& tapArea(Node& parent, const Box& box) {
    return parent.addChild("button", box.at, box.size).add<Button>();
}

Node& blocker(Node& parent, float dim) {
    // Oversized, so that it still covers the screen under a window that is shrinking away.
    Node& node = parent.addChild("blocker", {}, CANVAS_SIZE * 8);
    node.add<PointerTarget>();
    // At zero there is no fill at all, and the node only takes the pointer.
    if (dim > 0) node.add<Fill>(Color::hex(0x1a1126, dim));
    return node;
}

Node& modalWindow(Node& root, const Phrase& title) {
    Node& page = root.addChild("page");
    fadeIn(page);
    blocker(page);
    const Box whole{{0, PAGE_MIDDLE}, {CANVAS_SIZE.x, PAGE_TOP - PAGE_BOTTOM}};
    picture(page, "ui/page", whole);
    // Halfway between 380 and 300, so the title bar is centred at 340.
    const Vec2 header{0, (PAGE_TOP + HEADER_BOTTOM) / 2};
    picture(page, "ui/header", {header});
    label(page, title, {.at = header + Vec2{0, 3}, .size = {400, 56}, .font = 38, .outlined = true, .wrap = false})
        .node()
        .name = "title";
    return page;
}

Node& dialog(Node& root, Vec2 size) {
    // The blocker is a sibling of the box, so the pop does not scale it. Removing the returned box
    // alone would leave the screen blocked; `root` has to go to close the dialog.
    fadeIn(blocker(root, DIM));
    Node& box = panel(root, {{0, PAGE_MIDDLE}, size});
    popIn(box);
    return box;
}

}  // namespace quib::ui
