/*
 * Builds a message box from a prefab and keeps the pressed button for the caller to poll. Closing
 * means enabling the `ef_lost` effect, and the same flag makes later taps do nothing.
 */
#include "foundation/info_window.h"

#include "engine/world.h"
#include "foundation/effects/scale_effects.h"

namespace quib {
namespace {

ButtonSounds& sounds() {
    return world().find("GameData").get<ButtonSounds>();
}

}  // namespace

InfoWindow& InfoWindow::make(const Phrase& text, Node& parent) {
    return make(Mode::NORMAL, text, parent);
}

InfoWindow& InfoWindow::makeOK(const Phrase& text, Node& parent) {
    return make(Mode::OK, text, parent);
}

InfoWindow& InfoWindow::make(Mode mode, const Phrase& text, Node& parent) {
    const char* path = mode == Mode::OK ? "Prefabs/InfoWindowOK" : "Prefabs/InfoWindow";
    auto& box = world().instantiate(path, parent).get<InfoWindow>();
    box.setText(text);
    return box;
}

Node& InfoWindow::getWindowParent() {
    return world().find("CanvasHome");
}

InfoWindow::OK InfoWindow::getOK() {
    // A question stays open until this poll, so reading the answer is what closes it.
    if (ok != OK::NONE) end();
    return ok;
}

void InfoWindow::setText(const Phrase& text) {
    text_text->setText(text);
    fit();
}

void InfoWindow::button_ok() {
    if (isClosing()) return;
    sounds().seOK();
    ok = OK::OK;
    if (mode == Mode::OK) end();
}

// Nothing closes here, so until the poll another tap can still replace the answer.
void InfoWindow::button_cancel() {
    if (isClosing()) return;
    sounds().seCancel();
    ok = OK::CANCEL;
}

void InfoWindow::end() {
    ef_lost->enabled = true;
}

bool InfoWindow::isClosing() const {
    return ef_lost->enabled;
}

}  // namespace quib
