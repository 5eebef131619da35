/*
 * Turns a press of OK into a name that is handed out once, and shows how the sign-up is going.
 * button_ok only raises a flag, which getName takes down when polled.
 */
#include "online/name_input_window.h"

#include <utility>

#include "foundation/ui/kit.h"

namespace quib {

void SimpleRankingNameInputWindow::button_ok() {
    // The Enter key also arrives here, so the test blocks a second submission while the button is
    // disabled.
    if (!button->interactable) return;
    gd->seOK();
    buttonOK = true;
}

std::optional<std::string> SimpleRankingNameInputWindow::getName() {
    if (!std::exchange(buttonOK, false)) return std::nullopt;
    return text_input->text();
}

void SimpleRankingNameInputWindow::shake() {
    // The first call starts the effect by enabling it; once enabled, it needs a replay.
    if (std::exchange(ef_shake->enabled, true)) ef_shake->rePlay();
}

void SimpleRankingNameInputWindow::refuse(const Phrase& reason) {
    text_status->setText(reason);
    text_status->color = ui::WARNING;
    shake();
}

void SimpleRankingNameInputWindow::buttonEnable() {
    button->interactable = text_input->interactable = true;
    text_input->focus();
}

void SimpleRankingNameInputWindow::buttonDisable() {
    button->interactable = text_input->interactable = false;
    text_status->setText(Phrase{"登録しています…", "Signing you up..."});
    text_status->color = ui::QUIET;
}

void SimpleRankingNameInputWindow::close() {
    text_input->blur();
    node().hide();
}

}  // namespace quib
