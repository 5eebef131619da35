/*
 * Drives the cave through the buttons a person would use. The constructor waits until the cave
 * exists; playUntil then repeats act, which looks at the state of the cave and makes the one press
 * that suits it, with decisions left to cave_tactics. Frames are counted along the way, and play
 * turns them into its time limit. cave_ becomes null when the cave closes, which also ends the
 * loop.
 */
#include "minigames/cave/cave_player.h"

#include "engine/error.h"
#include "minigames/cave/cave_tactics.h"

namespace quib {
namespace {

/// A spot on the map, where a tap only moves the text on.
constexpr Vec2 NOWHERE{320, 300};
// Counted by playUntil on top of the pause that it runs itself, so each round adds 8 frames to the
// clock.
constexpr int FRAMES_PER_TAP = 2;
/// A person's pace, between one tap and the next.
constexpr int FRAMES_BETWEEN_TAPS = 6;
/// Far longer than any battle takes.
constexpr int STUCK_AFTER_TAPS = 20'000;

}  // namespace

CavePlayer::CavePlayer(Game& game) : game_(game) {
    game.until([&] {
        game.root().forEach<MiniDungeon>([&](MiniDungeon& cave) { cave_ = cave; });
        return static_cast<bool>(cave_);
    });
}

// Builds a name such as "button_partyIcon:2", with an enum value written as its number.
void CavePlayer::press(const std::string& handler, auto value) {
    game_.press(handler + ":" + std::to_string(static_cast<int>(value)));
}

void CavePlayer::play(Limits limits) {
    const int first_floor = game_.data().sd.minid_f;
    const long first_frame = frames_;
    playUntil([&] {
        return game_.data().sd.minid_f - first_floor >= limits.floors ||
               static_cast<float>(frames_ - first_frame) * Driver::FRAME_TIME >= limits.seconds;
    });
    // After a limit the cave is still open and must be left by its button. After a fall or a
    // cleared cave it may have closed already.
    if (cave_) game_.press("button_end");
    game_.untilScene(GameScene::LEVELUP);
}

void CavePlayer::playUntil(const std::function<bool()>& done) {
    // The condition is asked only while the cave is idle, so a battle or a text is finished first.
    // Busy rounds are counted in a row, and an idle one sets the count back to 0.
    for (int busy_taps = 0; cave_ && !(cave_->isIdle() && done());) {
        busy_taps = cave_->isIdle() ? 0 : busy_taps + 1;
        if (busy_taps > STUCK_AFTER_TAPS) fail("the cave is stuck on floor {}", game_.data().sd.minid_f);
        act();
        game_.frames(FRAMES_BETWEEN_TAPS);
        frames_ += FRAMES_PER_TAP + FRAMES_BETWEEN_TAPS;
    }
}

void CavePlayer::act() {
    using Answer = MiniDungeon::Answer;
    const CaveRun& run = cave_->run();
    if (cave_->isIdle()) {
        // A meal takes the whole round; the step is chosen afresh in the next one.
        if (!cave_tactics::wantsRiceBall(run)) return press("main_buttonMove", cave_tactics::chooseStep(run));
        game_.press("button_onigiri");
    } else if (cave_->isIn(CaveBattleScene::COMMAND)) {
        press("button_battleCommand", cave_tactics::chooseCommand(*cave_->battle()));
    } else if (cave_->ob_buttonSet_question->isShown()) {
        press("button_eventSys", cave_tactics::acceptsQuestion(run) ? Answer::YES : Answer::NO);
    } else if (cave_->ob_buttonSet_nakama->isShown()) {
        recruit();
    } else if (cave_->isIn(CaveScene::HELP)) {
        // The cave is blocked by the pages, so this is their button.
        if (game_.offers("button_end")) game_.press("button_end");
    } else if (!cave_->isIn(CaveScene::END)) {
        game_.tap(NOWHERE);
    }
}

void CavePlayer::recruit() {
    const CaveRun& run = cave_->run();
    const bool has_room = run.party.isAddParty();
    const auto replaced = cave_tactics::chooseReplaced(run, cave_->battle()->battle_enemyD.ID);
    game_.press(has_room || replaced ? "button_battle_nakama_add" : "button_battle_nakama_notadd");
    // The buttons count from 1 and the party from 0, the hero's place. Replacing the first
    // monster, place 1, therefore presses button 2.
    if (!has_room && replaced) press("button_partyIcon", *replaced + 1);
}

}  // namespace quib
