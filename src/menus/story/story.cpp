/*
 * Runs a script as a small state machine. SCRIPT reads a command and calls its handler from a
 * table; a handler that takes time leaves a condition, which WAIT asks until it holds. A script
 * that runs out, or an "end" command, leads through OUT to END, which destroys the node. The
 * script must be loaded before the first SCRIPT step, since an empty one ends the story at once.
 */
#include "menus/story/story.h"

#include <map>
#include "state/requests.h"

#include "engine/utf8.h"

namespace quib::Story {
namespace {

/// As the start of a "face" command, this means the right wings rather than `Pos::LEFT`.
constexpr int FROM_THE_RIGHT = 1;

/// A script's number as an enumerator from 0 to `last`.
template <class Enum>
Enum within(int number, Enum last) {
    // Clamped, since a cast alone would let through a value that is no enumerator: as a place, 9
    // becomes RIGHT_OUT and -1 becomes LEFT_OUT.
    return static_cast<Enum>(std::clamp(number, 0, static_cast<int>(last)));
}

Face::Pos placeOf(int number) {
    return within(number, Face::Pos::RIGHT_OUT);
}

Face::Speed speedOf(int number) {
    return within(number, Face::Speed::ZERO);
}

}  // namespace

Story::Command Story::findCommand(std::string_view name) {
    using Line = const CommandData&;
    // For names that are known but have no effect. An unknown name gives null instead, which is
    // how isCommand tells them apart.
    constexpr Command nothing = [](Story&, Line) {};
    static const std::map<std::string_view, Command> commands{
        {"mes", [](Story& s, Line c) { s.say(c); }},
        {"face", [](Story& s, Line c) { s.enter(c); }},
        {"face_move", [](Story& s, Line c) { s.moveFace(c.text(0), placeOf(c.number(1)), speedOf(c.number(2))); }},
        {"face_jump", [](Story& s, Line c) { s.jumpFace(c.text(0)); }},
        {"face_balloon", [](Story& s, Line c) { s.balloonFace(c.text(0), c.text(1)); }},
        {"select", [](Story& s, Line c) { s.offerChoices(c); }},
        {"item", nothing},
        {"bgm", [](Story& s, Line c) { s.gd->s.bgm(c.text(0)); }},
        {"se", [](Story& s, Line c) { s.gd->s.se(c.text(0)); }},
        {"switch_on", nothing},
        {"label", nothing},
        {"goto", [](Story& s, Line c) { s.script.comGoto(c.text(0)); }},
        {"end", [](Story& s, Line) { s.sceneChange(Scene::OUT); }},
    };
    const auto found = commands.find(name);
    return found == commands.end() ? nullptr : found->second;
}

void Story::init(int storyid) {
    script = Script::load(storyid);
    dress(storyid);
}

void Story::start() {
    gd = GameData::find();
    BottomBarRequests::clearText();  // The text window needs the ticker's place.
    // The setting is shared between stories, so the mark has to show it from the beginning.
    ob_skipOn->setActive(skip);
    sceneChange(Scene::SCRIPT);
}

void Story::button_skip() {
    skip = !skip;
    ob_skipOn->setActive(skip);
    // Or the message that is up would hold everything until one more tap.
    textw->keyWaitOff = skip;
}

void Story::update(float /*dt*/) {
    machine.step([&](Scene scene) { sceneLoop(scene); },
                 [&](Scene scene) {
                     if (scene == Scene::END) node().destroy();
                 });
}

void Story::sceneLoop(Scene scene) {
    switch (scene) {
        case Scene::SCRIPT: return scriptLoop();
        case Scene::WAIT: return waitLoop();
        case Scene::OUT: return sceneChange(Scene::END);
        default: return;
    }
}

void Story::scriptLoop() {
    const CommandData* line = script.getCom();
    if (!line) return sceneChange(Scene::OUT);
    // A handler that does not wait leaves the scene at SCRIPT. An unknown command is passed over.
    if (const Command command = findCommand(line->com)) command(*this, *line);
}

// The condition outlives the handler that sets it, so it must hold that handler's locals by value.
void Story::waitUntil(std::function<bool()> over) {
    wait_over_ = std::move(over);
    sceneChange(Scene::WAIT);
}

void Story::waitLoop() {
    if (wait_over_()) sceneChange(Scene::SCRIPT);
}

void Story::say(const CommandData& command) {
    // Set before the message goes in, so that the window treats it by the current state of skip.
    textw->keyWaitOff = textw->scrollOff = skip;
    textw->add(Phrase{command.text(0), command.text(1)});
    waitUntil([this] { return textw->isEnd(); });
}

void Story::enter(const CommandData& command) {
    const int start = command.number(4);
    // Made first, because moveFace looks the portrait up by name. "face:king,k,5,1,1" starts at
    // RIGHT_OUT and slides to RIGHT at NORMAL speed; without the fifth parameter it would start at
    // LEFT_OUT.
    makeFace(command.text(0), command.text(1), start == FROM_THE_RIGHT ? Face::Pos::RIGHT_OUT : placeOf(start));
    moveFace(command.text(1), placeOf(command.number(2)), skip ? Face::Speed::ZERO : speedOf(command.number(3)));
}

void Story::offerChoices(const CommandData& command) {
    // The parameters are three Japanese titles, three English ones and three labels.
    constexpr std::size_t CHOICES = TextWindow::CHOICES;
    std::vector<std::string> titles;
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < CHOICES; ++i) {
        const std::string title = Phrase{command.text(i), command.text(CHOICES + i)};
        // Counts characters, not bytes. A title of one character counts as none, and its label is
        // dropped with it: "Yes", "" and "No" leave two buttons, of which the second leads to the
        // third label.
        if (decodeUtf8(title).size() <= 1) continue;
        titles.push_back(title);
        labels.push_back(command.text(2 * CHOICES + i));
    }
    // Without a button, the wait could never end.
    if (titles.empty()) return;

    textw->onSelects(titles);
    waitUntil([this, labels] {
        if (textw->getSelect() == TextWindow::NO_CHOICE) return false;
        // The jump happens once, as returning true ends the wait. An unknown label lets the script
        // go on after the select.
        script.comGoto(labels.at(static_cast<std::size_t>(textw->getSelect())));
        textw->offSelects();
        return true;
    });
}

void Story::makeFace(const std::string& id, const std::string& ctrID, Face::Pos startPos) {
    auto& face = ob_stage->instantiate(face_base).get<Face>();
    face.init(id, startPos, ctrID);
    list_f.emplace_back(face);
}

Face* Story::getFace(const std::string& id) const {
    // Null references are passed over before a name is read. Of two portraits with the same name,
    // the older one answers.
    const auto found = std::ranges::find_if(list_f, [&](const Ref<Face>& face) { return face && face->name == id; });
    return found == list_f.end() ? nullptr : found->get();
}

void Story::moveFace(const std::string& id, Face::Pos position, Face::Speed speed) {
    const Ref<Face> face = getFace(id);
    if (!face) return;
    face->move(position, speed);
    waitUntil([face] { return face->isMoveEnd(); });
}

void Story::balloonFace(const std::string& id, const std::string& balloon) {
    const Ref<Face> face = getFace(id);
    if (!face) return;
    face->balloon(balloon);
    waitUntil([face] { return face->isBallonEnd(); });
}

void Story::jumpFace(const std::string& id) {
    if (Face* face = getFace(id)) face->jump();
}

}  // namespace quib::Story
