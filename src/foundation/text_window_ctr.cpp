/*
 * Types queued lines into one `Text`, a few characters a frame, by moving between scenes. Entering
 * SHOW takes a line from `stock` into `showStr`; SHOW appends it to the text and hands over to
 * WAIT, which goes on after a tap, or without one when taps are off. `show_row` counts the rows in
 * use: at three, WAIT asks for SCROLL, which drops the top row before the next SHOW.
 */
#include "foundation/text_window_ctr.h"

#include "engine/utf8.h"
#include "engine/world.h"

namespace quib {
namespace {

constexpr float SCROLL_SPEED = 50;
constexpr float SCROLL_TIME = 0.2f;

}  // namespace

TextWindowCtr::TextWindowCtr(Node& node, Text& rows, Node& more_mark)
    : Component(node), text(rows), ob_okuri(more_mark), anime(node.get<Animator>()), textPos(rows.node().position) {
    okuriOff();
}

void TextWindowCtr::addText(const Phrase& line) {
    // Checked before the push: only with an empty queue is no earlier line still waiting for its
    // tap.
    if (stock.empty() && machine_.scene == Scene::WAIT) askForNextLine();
    stock.push_back(line);
    end = false;
}

void TextWindowCtr::reset() {
    text->setText("");
    text->node().position = textPos;
    stock.clear();
    showStr.clear();
    showStr_index = 0;
    show_row = 0;
    okuriOff();
    changeSceneNow(Scene::WAIT);
}

void TextWindowCtr::open() {
    node().show();
    anime->setFlag("close", false);
    anime->trigger("open");
}

void TextWindowCtr::close() {
    anime->setFlag("close", true);
}

void TextWindowCtr::changeSceneNow(Scene scene) {
    machine_.change(scene);
    machine_.enterAsked([&](Scene entered) { initScene(entered); });
}

void TextWindowCtr::update(float dt) {
    machine_.step(
        [&](Scene scene) {
            switch (scene) {
                case Scene::WAIT: return waitLoop();
                case Scene::SHOW: return showLoop(dt);
                case Scene::SCROLL: return scrollLoop(dt);
            }
        },
        [&](Scene scene) { initScene(scene); });
}

void TextWindowCtr::initScene(Scene scene) {
    if (scene == Scene::SHOW && !stock.empty()) {
        showStr = decodeUtf8(stock.front());
        stock.pop_front();
        showStr_index = 0;
        ++show_row;
        okuriOff();
    } else if (scene == Scene::SCROLL) {
        // Two rows remain after the scroll, and entering SHOW counts the new one as the third.
        show_row = ROWS - 1;
        scroll_c = 0;
    }
}

void TextWindowCtr::askForNextLine() {
    machine_.change(show_row < ROWS ? Scene::SHOW : Scene::SCROLL);
}

void TextWindowCtr::waitLoop() {
    if (stock.empty()) {
        end = true;
    } else if (!tap || world().input.pointerPressed) {
        askForNextLine();
    }
}

void TextWindowCtr::showLoop(float dt) {
    // At 0.05 s a character, a frame of 0.1 s types two; one of 1/60 s would round down to none,
    // hence the minimum of one.
    const std::u32string typed = showStr.substr(showStr_index, std::max(static_cast<int>(dt / show_one_time), 1));
    showStr_index += typed.size();
    const bool finished = showStr_index == showStr.size();
    text->setText(text->text() + encodeUtf8(typed) + (finished ? "\n" : ""));
    if (finished) {
        okuriOn();
        machine_.change(Scene::WAIT);
    }
}

void TextWindowCtr::scrollLoop(float dt) {
    text->node().position.y += SCROLL_SPEED * dt;
    scroll_c += dt;
    if (scroll_c < SCROLL_TIME) return;
    // Each finished row ends in a newline, so this cuts exactly the top one. The position goes
    // back in the same frame, undoing the rise of about 10 units.
    text->setText(text->text().substr(text->text().find('\n') + 1));
    text->node().position = textPos;
    machine_.change(stock.empty() ? Scene::WAIT : Scene::SHOW);
}

}  // namespace quib
