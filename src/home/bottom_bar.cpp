/*
 * Shows one message at a time in the ticker and moves it between two parent layers. Requests wait
 * in `clearText_on` and `settext_text` until the next update, which handles the clear first, so a
 * text asked for in the same frame survives it. Showing a text lifts the bar and sets a pause;
 * `textLoop` runs that down, scrolls a long line once past, and lowers the bar.
 */
#include "home/bottom_bar.h"

#include <utility>

#include "foundation/ui/kit.h"

namespace quib::BottomBar {
namespace {

constexpr float SCROLLS_FROM_WIDTH = 670;
constexpr float SCROLL_SPEED = 85;
constexpr float PAUSE_SECONDS = 2.5f;
constexpr float READING_SECONDS = 3.5f;

bool isMiniGame(GameScene scene) {
    return scene == GameScene::MINIBATTLE || scene == GameScene::MINIDUNGEON || scene == GameScene::MINICARD;
}

}  // namespace

void Ctr::update(float dt) {
    if (std::exchange(clearText_on, false)) init();
    if (!settext_text.empty()) show(std::exchange(settext_text, {}));
    textLoop(dt);
}

void Ctr::init() {
    text_text->setText("");
    ef_icon->stop();
    textLoopEnd();
    moveTo(*lowLayer);
}

void Ctr::show(const std::string& text) {
    init();
    ef_icon->rePlay();
    // The width is estimated from the byte length: 40 gives 450, which stays still, while 62 gives
    // 670, which just reaches the scrolling limit.
    text_text->node().size.x = static_cast<float>(MyWork::lengthB(text) * 10 + 50);
    text_text->setText(text);
    moveTo(*highLayer);
    // Must come before `textLoopStart`, which replaces this pause with the shorter one for a line
    // that scrolls.
    pause_.set(READING_SECONDS);
    textLoopStart();
}

void Ctr::textLoopStart() {
    if (text_text->node().size.x < SCROLLS_FROM_WIDTH) return;
    textloop_on = true;
    pause_.set(PAUSE_SECONDS);
}

void Ctr::textLoopEnd() {
    textloop_on = false;
    text_text->node().position = {startPosX, 0};
}

void Ctr::textLoop(float dt) {
    if (!pause_.isEnd()) return pause_.tick(dt);
    if (textloop_on) {
        Node& line = text_text->node();
        line.position.x -= SCROLL_SPEED * dt;
        // The line has to travel its whole width: one of 700 goes from -239 to -939 in about 8.2
        // seconds. It then jumps back, rests, and the bar is lowered; scrolling goes on there.
        if (line.position.x >= startPosX - line.size.x) return;
        line.position.x = startPosX;
        pause_.set(PAUSE_SECONDS);
    }
    moveTo(*lowLayer);
}

void Ctr::moveTo(Node& layer) {
    // `textLoop` comes here on each frame without a pause, so an unchanged parent must cost
    // nothing. The screen edge is therefore chosen only when the layer changes.
    if (node().parent() == &layer) return;
    node().setParent(layer);
    // A mini-game has its own messages along the bottom.
    const bool on_top = &layer == highLayer.get() && isMiniGame(GameMainRequests::nextScene);
    node().position.y = on_top ? ui::PAGE_TOP - node().size.y / 2 : ui::PAGE_BOTTOM + node().size.y / 2;
}

}  // namespace quib::BottomBar
