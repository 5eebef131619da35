/*
 * Handles walking, the way down to the next floor and the hero's fall. A key or button reaches
 * main_buttonMove, which walks or starts a battle, and walk turns the result from field_ into
 * movement, damage and queued steps. The descent runs in three phases kept in upfloor_s: darken,
 * read, brighten. The floor is replaced during the black phase, so the change is not seen.
 */
#include "foundation/ui/motion.h"
#include "minigames/cave/mini_dungeon.h"

namespace quib {
namespace {

using Direction = MyWork::Direction;

constexpr float FALL_PAUSE = 1;
constexpr float PICK_UP_SPARKLE_REACH = 60;

constexpr std::pair<Key, Direction> ARROW_KEYS[]{{Key::DOWN, Direction::DOWN},
                                                 {Key::LEFT, Direction::LEFT},
                                                 {Key::UP, Direction::UP},
                                                 {Key::RIGHT, Direction::RIGHT}};

std::string floorMusic(int f) {
    // Floor 30 still plays dan_1 and floor 31 dan_2; dan_3 covers 51 to 70, and dan_4 anything
    // deeper.
    const int tune = f <= 30 ? 1 : f <= 50 ? 2 : f <= 70 ? 3 : 4;
    return "sound/bgm/minidungeon/dan_" + std::to_string(tune);
}

}  // namespace

void MiniDungeon::mainInit() {
    bgmChange(floorMusic(run_.floor()->floor));
    for (Node* part : {ob_map.get(), ob_partyIcon.get()}) {
        // MAIN is set up again after battles and descents, so parts already in sight must not fade
        // in anew.
        if (!part->isActive()) ui::fadeIn(*part, 0.3f);
        part->show();
    }
    showControls(*ob_buttonSet_move);
    upShowPartyAll();
    upOnigiriNum();
    textw->close();
    textw->node().position = fieldTextPos;
}

void MiniDungeon::main_moveKey() {
    for (const auto& [key, direction] : ARROW_KEYS) {
        // Two arrows in one frame are both tried, in table order. main_buttonMove tests isIdle
        // each time, so steps queued by the first move block the second.
        if (world().input.isPressed(key)) main_buttonMove(direction);
    }
}

void MiniDungeon::main_buttonMove(Direction muki) {
    if (!isIdle()) return;
    gd.seSelect();
    // The hero turns even if the way is blocked and nothing follows.
    faceBrave(muki);
    if (run_.floor().main_checkWalk(muki)) {
        walk(muki);
    } else if (run_.floor().main_checkEnemy(muki) > 0) {
        startBattle(muki);
    }
}

// Up and down have a sideways part of 0 and keep the last facing. A part of 1 gives a scale of -1,
// which mirrors the picture.
void MiniDungeon::faceBrave(Direction direction) {
    // The pictures hold their weapons to the left.
    if (const int side = MyWork::Dir::x(direction)) img_brave->node().scale.x = static_cast<float>(-side);
}

void MiniDungeon::walk(Direction direction) {
    // Updates the run first; the rest of the method shows the outcome.
    const CaveField::Step step = field_.walk(direction);
    mapctr->move(direction);
    animator_brave->trigger(step.poison.empty() ? "step" : "damage");

    if (!step.poison.empty()) se(CaveSe::DAMAGE);
    // Entries are in party order, and 0 marks a member who took no damage.
    for (std::size_t member = 0; member < step.poison.size(); ++member) {
        if (step.poison[member] > 0) partyCtr.at(member)->damage(step.poison[member]);
    }
    // The fall takes precedence: whatever lies on the new tile is not queued.
    if (step.heroFell) return changeScene(Scene::DEAD);
    if (step.events.empty()) return;

    addEventSys(step.events);
    upFloorState();
    // Stairs and steps without an object need no sparkle, and are not saved here.
    if (step.object == CaveObject::NONE || isStairs(step.object)) return;
    if (step.object == CaveObject::TREASURE_BOX) upShowPartyAll();
    if (step.object != CaveObject::SKULL_BOX)
        ui::sparkle(mapctr->node(), {}, Color::hex(0xffe95c), PICK_UP_SPARKLE_REACH);
    save();
}

void MiniDungeon::button_onigiri() {
    // Does not ask for isIdle, so a rice ball can be eaten while a question is open; its steps
    // then queue up behind.
    if (!isIn(Scene::MAIN)) return;
    if (!run_.isUseOnigiri()) return gd.seCancel();
    addEventSys(field_.eatOnigiri());
    upOnigiriNum();
    save();
}

void MiniDungeon::upfloorInit() {
    se(CaveSe::STEPS);
    // Copied now, because upMap overwrites text_floor with the next floor's number while this
    // label is still being read.
    text_captured->setText(text_floor->text());
    animator_fadeblack->node().show();
    // Only the message window stays in sight.
    animator_fadeblack->node().bringToFront();
    textw->node().bringToFront();
    animator_fadeblack->trigger("fadeOut_black");
    upfloor_s = Descent::DARKENING;
}

void MiniDungeon::upfloorLoop() {
    switch (upfloor_s) {
        case Descent::DARKENING:
            // Waits for full black before the map is rebuilt.
            if (MyWork::isAnimatorEnd(*animator_fadeblack, "fadeOut_black")) captureFloor();
            return;
        case Descent::READING:
            if (!takeTap()) return;
            if (cave_cleared_) return changeScene(Scene::END);
            animator_fadeblack->trigger("in");
            upfloor_s = Descent::BRIGHTENING;
            return;
        case Descent::BRIGHTENING:
            if (!MyWork::isAnimatorEnd(*animator_fadeblack, "fadeIn_black")) return;
            animator_fadeblack->node().hide();
            // Undoes the order set in upfloorInit, which put the black picture and the window in
            // front of the icons.
            ob_partyIcon->bringToFront();
            changeScene(Scene::MAIN);
            textw->reset();
            // Queued after the fade because the queue plays in any scene and would otherwise run
            // behind the black picture.
            addEventSys(field_.makeEventFieldSkill());
            return upFloorState();
    }
}

void MiniDungeon::captureFloor() {
    // Judges the floor being left, so it is read before field_.captureFloor. After the last floor
    // there is no map to draw, and the fanfare plays instead.
    cave_cleared_ = run_.floor()->floor >= MAXF;
    say(field_.captureFloor());
    save();
    cave_cleared_ ? bgmChange("sound/bgm/fan_miniclear") : upMap();
    ui::sparkle(text_captured->node(), {});
    upfloor_s = Descent::READING;
}

void MiniDungeon::deadInit() {
    openEmptyWindow();
    showControls(*ob_hint_tap);
    animator_brave->setFlag("dead", true);
    setWait(FALL_PAUSE);
}

void MiniDungeon::deadLoop() {
    if (!isWaitEnd()) return;
    // exchange returns the old value: the first pass after the pause finds false and adds the
    // line, and later passes wait for the tap.
    if (!std::exchange(dead_announced_, true)) {
        textw->addText({"勇者は倒れた…！", "Brave fell down!!"});
    } else if (takeTap()) {
        textw->close();
        changeScene(Scene::END);
    }
}

}  // namespace quib
