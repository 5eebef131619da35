#include "engine/utf8.h"
#include "engine/world.h"
#include "online/older/my_cgi.h"

namespace quib {
namespace {

constexpr float BAND_HEIGHT = 96;
constexpr float BANNER_HEIGHT = 50;
/// The width of a half-width character.
constexpr float LETTER = 6;
constexpr std::size_t NAME_CHARACTERS = 10;

float bandTop() {
    return (static_cast<float>(MyDraw::screen.scH) / MyDraw::screen.moH - BANNER_HEIGHT - BAND_HEIGHT) / 2;
}

Rect okBox() {
    return {110, bandTop() + 61, 100, 30};
}

Rect fieldBox() {
    return {85, bandTop() + 41, 150, 20};
}

float widthOf(const std::string& text) {
    return static_cast<float>(MyWork::lengthB(text)) * LETTER;
}

void centre(const MyDraw& d, const std::string& text, float y) {
    d.label(text, (LayerScreen::scWbase - widthOf(text)) / 2, y);
}

/// A name that held the separator would add fields of its own to every message.
std::string asName(const std::string& typed) {
    return encodeUtf8(decodeUtf8(typed.substr(0, typed.find(MyCGI::sep))).substr(0, NAME_CHARACTERS));
}

}  // namespace

bool MyCGI::isPromptConfirmed() {
    const bool confirmed = t.tap(okBox());
    // A tap elsewhere must not linger, or the next press on the box would count before its release as well.
    t.reset();
    return confirmed;
}

void MyCGI::hidePrompt() {
    userNewDraw_on = false;
    if (field_) field_->node().destroy();
    field_ = nullptr;
}

void MyCGI::userNewDraw() {
    if (!userNewDraw_on) return;
    const float top = bandTop();
    d.maku(top + BAND_HEIGHT / 2, BAND_HEIGHT);
    d.setColor(255, 255, 255);
    centre(d, english ? "Please input name for some ranking." : "ランキングなどで使う名前を入力してください。",
           top + 5);
    centre(d, userNew_coment, top + 17);

    const Rect ok = okBox();
    d.setColorRect(60, 60, 60);
    d.fillRectRound(ok.x, ok.y, ok.width, ok.height);
    d.label("OK", 154, top + 70);
}

void MyCGI::userNewDrawGUI() {
    if (!userNewDraw_on) return;
    // A widget takes the typing. The drawing layer lies over all widgets, so the field's look is drawn here.
    if (!field_) {
        Node& node = world().root().addChild("MyCGI name");
        field_ = node.add<TextInput>(node.addChild("text").add<Text>());
        node.alpha = 0;
        field_->filter = asName;
        field_->changed = [this] { userNew_name = field_->text(); };
        field_->setText(userNew_name);
        field_->focus();
    }

    const Rect box = fieldBox();
    d.setColorRect(255, 255, 255);
    d.fillRect(box.x, box.y, box.width, box.height);
    d.setColor(0, 0, 0);
    d.label(field_->node().child("text").get<Text>().text() + "_", box.x + 4, box.y + 4);
}

}  // namespace quib
