/*
 * Edits a line kept as UTF-8, with a caret that counts characters rather than bytes. Typing and
 * erasing go through edit and setText, where the filter applies, and end in refresh, which
 * rebuilds the label, caret and underline. Unfinished input-method text is shown at the caret but
 * kept apart from the contents.
 */
#include "engine/text_input.h"

#include "engine/utf8.h"
#include "engine/world.h"

namespace quib {
namespace {

/// Keeps a paste from filling the memory; a field's own `filter` sets the real limit.
constexpr std::size_t MAX_CHARACTERS = 200;

}  // namespace

TextInput::TextInput(Node& node, Text& label)
    : PointerTarget(node), label_(label), caret_mark_(label.node().addChild()), underline_(label.node().addChild()) {
    name = "input";
    clicked = [this] { focus(); };
    for (const auto& mark : {caret_mark_, underline_}) {
        mark->add<Fill>(label.color);
        // The top left as pivot lets the marks be placed straight at the corners that the label
        // reports.
        mark->pivot = {0, 1};
    }
    caret_mark_->hide();
}

void TextInput::setText(const std::string& text) {
    // The repair follows the filter, so the contents are valid UTF-8 even if the filter cuts
    // through a character.
    text_ = repairUtf8(filter ? filter(text) : text);
    caret_ = decodeUtf8(text_).size();
    composition_.clear();
    refresh();
}

void TextInput::focus() {
    world().focus = *this;
    refresh();
}

void TextInput::blur() {
    // The world holds a single focus, so a field without it must not clear another's.
    if (hasFocus()) world().focus = nullptr;
    compose({});
}

bool TextInput::hasFocus() const {
    return world().focus.get() == this;
}

void TextInput::type(const std::string& typed) {
    std::u32string addition = decodeUtf8(typed);
    // This must precede the insertion, since the caret moves on by the number of characters that
    // are left. Line feeds go too, which keeps the field to one line.
    std::erase_if(addition, [](char32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); });
    edit(decodeUtf8(text_).insert(caret_, addition), caret_ + addition.size());
}

void TextInput::compose(const std::string& unfinished) {
    composition_ = decodeUtf8(unfinished);
    refresh();
}

void TextInput::press(Key key) {
    if (!composition_.empty()) return;  // The keys belong to the input method.
    std::u32string characters = decodeUtf8(text_);
    if (key == Key::LEFT && caret_ > 0) --caret_;
    if (key == Key::RIGHT && caret_ < characters.size()) ++caret_;
    if (key == Key::ERASE && caret_ > 0) edit(characters.erase(caret_ - 1, 1), caret_ - 1);
    refresh();
    if (key == Key::ENTER && submitted) submitted();
}

void TextInput::edit(const std::u32string& characters, std::size_t caret) {
    if (!interactable) return;
    setText(encodeUtf8(characters.substr(0, MAX_CHARACTERS)));
    // setText has put the caret at the end. If the filter left 5 characters and 7 was asked for,
    // the caret stays at 5.
    caret_ = std::min(caret, caret_);
    refresh();
    if (changed) changed();
}

void TextInput::refresh() {
    // The composition goes into a copy, so text() does not include it.
    const std::u32string shown = decodeUtf8(text_).insert(caret_, composition_);
    label_->setText(encodeUtf8(shown));
    if (placeholder) placeholder->setActive(shown.empty());

    // Read after the label has its new text, as the layout may have shrunk the font to fit.
    const float font_size = label_->layout().fontSize;
    const auto cornerAfter = [&](std::size_t count) {
        Vec2 corner = label_->lineCorner(0);
        for (const char32_t c : shown.substr(0, count)) corner.x += world().font.advance(c) * font_size;
        return corner;
    };
    // The caret stands behind the composition and the underline spans it, with no width when there
    // is none.
    caret_mark_->position = cornerAfter(caret_ + composition_.size());
    caret_mark_->size = {2, font_size};
    underline_->position = cornerAfter(caret_) - Vec2{0, font_size};
    underline_->size = {caret_mark_->position.x - underline_->position.x, 2};
    // Restarting the blink shows the caret at once after a key, for the first 0.6 of each second.
    blink_ = 0;
}

void TextInput::update(float dt) {
    blink_ = std::fmod(blink_ + dt, 1.0f);
    caret_mark_->setActive(hasFocus() && interactable && blink_ < 0.6f);
}

}  // namespace quib
