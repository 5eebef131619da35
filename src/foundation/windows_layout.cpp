/*
 * Builds two popup windows in code under a given root node: a message box with one or two buttons,
 * and a titled notice with a comment and a single OK. Each builder first adds the controlling
 * component to the root, then creates the visible nodes and hands references to them back to that
 * component. Clicks are bound to the component's methods. The message box gets no fixed height; it
 * leaves a `fit` callback that sizes it from the text.
 */
#include "foundation/windows_layout.h"

#include "foundation/effects/scale_effects.h"
#include "foundation/info_window.h"
#include "foundation/my_window_ctr.h"
#include "foundation/ui/kit.h"

namespace quib {
namespace {

void buildMessageBox(Node& root, InfoWindow::Mode mode) {
    auto& info = root.add<InfoWindow>(mode);
    info.ef_lost = root.add<GOEffectSmallLost>();
    // Raised relative to the effect's own default speed, and left disabled so that it does not run
    // from the start.
    info.ef_lost->speed *= 8;
    info.ef_lost->enabled = false;

    Node& box = ui::dialog(root, {580, 0});
    Text& message = ui::text(box, {.at = {0, 54}, .size = {520, 0}, .font = 28});
    message.format.lineSpacing = 1.35f;
    info.text_text = message;

    Node& buttons = box.addChild("buttons");
    // Only NORMAL asks a question: OK then moves to x 130 to make room for Cancel at -130, and
    // otherwise it sits alone at 0.
    const bool asks = mode == InfoWindow::Mode::NORMAL;
    ui::button(buttons, "OK", {.at = {asks ? 130.0f : 0, 0}, .size = {230, 88}, .tone = ui::Tone::MAIN})
        .onClick("button_ok", info, &InfoWindow::button_ok);
    if (asks) {
        ui::button(buttons, {"キャンセル", "Cancel"}, {.at = {-130, 0}, .size = {230, 88}})
            .onClick("button_cancel", info, &InfoWindow::button_cancel);
    }

    // All of these live exactly as long as the box does.
    info.fit = [&box, &message, &buttons] {
        // A text 40 high is raised to 100, giving a box of 290 and buttons at 74 - 145 = -71; one
        // of 300 gives 490 and -171. The order matters, as each line uses the size set before it.
        message.node().size.y = std::clamp(message.preferredHeight(), 100.0f, 580.0f);
        box.size.y = message.node().size.y + 190;
        buttons.position.y = 74 - box.size.y / 2;
    };
}

}  // namespace

void buildInfoWindow(Node& root) {
    buildMessageBox(root, InfoWindow::Mode::NORMAL);
}

void buildInfoWindowOK(Node& root) {
    buildMessageBox(root, InfoWindow::Mode::OK);
}

void buildMyWindow(Node& root) {
    auto& notice = root.add<MyWindowCtr>();
    ui::blocker(root, ui::DIM);
    Node& window = root.addChild("window", {0, ui::PAGE_MIDDLE});
    notice.window = window;

    // The comment and its background hang from the title, so a long one grows downward.
    Node& background = ui::panel(window, {{0, 250}, {580, 330}});
    background.pivot.y = 1;
    notice.text_baseImage = background;
    notice.text_coment = ui::text(background, {.size = {520, 330}, .font = 26});
    notice.text_coment->node().pivot.y = 1;
    notice.text_title =
        ui::text(window, {.at = {0, 296}, .size = {560, 60}, .font = 36, .color = ui::GOLD, .outlined = true});
    ui::button(window, "OK", {.at = {0, -340}, .size = {230, 88}, .tone = ui::Tone::MAIN})
        .onClick("okClick", notice, &MyWindowCtr::okClick);
}

}  // namespace quib
