/*
 * Shows messages one after another in a fixed set of lines. CHECK waits for a message, ALLSCROLL
 * frees the last line when all are full, ADD fills a line, SCROLL slides it up into place, and
 * KEYWAIT holds it until a tap; END then leads back to CHECK. The number of filled lines, addPos,
 * is also the index of the next line to fill. Choices run beside this: a button only stores its
 * number for the story to read.
 */
#include "menus/story/text_window.h"

#include "engine/world.h"

namespace quib::Story {
namespace {

/// How far under its place a new line starts.
constexpr float SLIDE_DEPTH = 10;
/// The opacity of the lines that have been read.
constexpr float READ = 0.55f;

}  // namespace

TextWindow::TextWindow(Node& node, const std::array<Ref<Text>, LINES>& lines) : Component(node), text(lines) {
    for (std::size_t line = 0; line < LINES; ++line) text_basePos[line] = text[line]->node().position;
}

void TextWindow::start() {
    gd = GameData::find();
    ob_okuri->hide();
    machine.change(Scene::CHECK);
}

void TextWindow::clear() {
    list_text.clear();
    for (std::size_t line = 0; line < LINES; ++line) {
        text[line]->setText("");
        // A line may have been in the middle of a slide.
        setPosDefault(line);
    }
    addPos = 0;
    ob_okuri->hide();
    // A message that was on its way is gone too.
    machine = {Scene::CHECK, Scene::CHECK};
}

void TextWindow::onSelects(const std::vector<std::string>& title) {
    for (std::size_t i = 0; i < CHOICES; ++i) {
        ob_button_select[i]->setActive(i < title.size());
        if (i < title.size()) text_select[i]->setText(title[i]);
    }
    // Or the answer to the last question would count for this one.
    select_select = NO_CHOICE;
    ob_buttonSet->show();
}

void TextWindow::button_select(int x) {
    gd->seOK();
    select_select = x;
}

void TextWindow::update(float dt) {
    machine.step([&](Scene scene) { textLoop(scene, dt); }, [&](Scene scene) { textInit(scene); });
}

void TextWindow::textLoop(Scene scene, float dt) {
    // An entry step that has moved on already leaves nothing to do.
    if (!machine.is(scene)) return;
    switch (scene) {
        case Scene::CHECK: return checkLoop();
        case Scene::ALLSCROLL: return allscrollLoop(dt);
        case Scene::SCROLL: return scrollLoop(dt);
        case Scene::KEYWAIT: return keywaitLoop();
        default: return;
    }
}

void TextWindow::textInit(Scene scene) {
    // Both slides measure their time from here, so it restarts with every scene.
    time_c = 0;
    switch (scene) {
        case Scene::ALLSCROLL: return allscrollInit();
        case Scene::ADD: return addInit();
        case Scene::SCROLL: return scrollInit();
        case Scene::KEYWAIT: return keywaitInit();
        case Scene::END: return machine.change(Scene::CHECK);
        default: return;
    }
}

void TextWindow::checkLoop() {
    if (!list_text.empty()) machine.change(addPos < LINES ? Scene::ADD : Scene::ALLSCROLL);
}

void TextWindow::allscrollInit() {
    text.front()->setText("");
    // Without a slide the lines are still in their places, and the texts can move up at once.
    if (scrollOff) dropTopLine();
}

void TextWindow::allscrollLoop(float dt) {
    if (slide(1, LINES - 1, dt)) dropTopLine();
}

void TextWindow::dropTopLine() {
    // Only the texts move up a line; the nodes keep their places. Going from the top down, no text
    // is overwritten before it has been copied.
    for (std::size_t line = 1; line < LINES; ++line) text[line - 1]->setText(text[line]->text());
    text.back()->setText("");
    --addPos;
    machine.change(Scene::ADD);
}

void TextWindow::addInit() {
    for (std::size_t line = 0; line < LINES; ++line) text[line]->node().alpha = line == addPos ? 1 : READ;
    Text& line = *text.at(addPos);
    line.setText(std::move(list_text.at(0)));
    list_text.pop_front();
    // A line that will slide stays hidden until scrollInit has lowered it, or it could flash up in
    // its final place.
    line.node().setActive(scrollOff);
    scrollOff ? finishLine() : machine.change(Scene::SCROLL);
}

void TextWindow::scrollInit() {
    Node& line = text.at(addPos)->node();
    line.position.y -= SLIDE_DEPTH;
    line.show();
}

void TextWindow::scrollLoop(float dt) {
    if (slide(addPos, addPos, dt)) finishLine();
}

void TextWindow::finishLine() {
    ++addPos;
    machine.change(Scene::KEYWAIT);
}

bool TextWindow::slide(std::size_t first, std::size_t last, float dt) {
    time_c += dt;
    const bool over = time_c >= time;
    for (std::size_t line = first; line <= last; ++line) {
        text[line]->node().position.y += speed * dt;
        // Puts the line exactly on its place, however far a long frame has carried it.
        if (over) setPosDefault(line);
    }
    return over;
}

void TextWindow::keywaitInit() {
    keyWaitOff ? machine.change(Scene::END) : ob_okuri->show();
}

void TextWindow::keywaitLoop() {
    const bool tapped = world().input.pointerPressed;
    // Asked here as well as on entry, since skip can be switched on while the marker is up.
    if (!tapped && !keyWaitOff) return;
    ob_okuri->hide();
    if (tapped) gd->seSelect();
    machine.change(Scene::END);
}

}  // namespace quib::Story
