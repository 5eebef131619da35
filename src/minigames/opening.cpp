/*
 * Plays a short pause, the help page and the arrival picture, where taps move `op_s` from looking
 * to walking to entering. The pause and the walk into the picture share one timer, so each start
 * sets it afresh.
 */
#include "minigames/opening.h"

#include <utility>

#include "engine/world.h"
#include "state/game_data.h"

namespace quib {
namespace {

constexpr float PAUSE = 0.5f;
constexpr int FOOTSTEPS_SLOT = 0;

}  // namespace

bool isTappedAway(const TextWindowCtr& textw) {
    return textw.isEnd() && world().input.pointerPressed;
}

void Opening::beginFadeIn() {
    timer_.set(PAUSE);
}

bool Opening::fadeIn(float dt) {
    timer_.tick(dt);
    return timer_.isEnd();
}

void Opening::beginHelp(bool& seen, int help_id, const Node& screen) {
    // A page already seen leaves `ob_help` empty on a new screen, so `help()` is true at once.
    if (!std::exchange(seen, true)) ob_help = GameData::find().showHelp(help_id, *screen.parent());
}

void Opening::beginArrival(TextWindowCtr& textw, Node& picture, const Phrase& line) {
    textw_ = textw;
    picture_ = picture;
    op_s = Step::LOOKING;
    picture.show();
    textw.tapOff();
    textw.addText(line);
}

bool Opening::arrival(float dt, MySound& sound) {
    if (op_s == Step::ENTERING) {
        timer_.tick(dt);
        // The picture swells and fades, as if the hero walked into it.
        const float walked = timer_.progress();
        // At a progress of 0.5 the scale is 1.1 and the alpha 0.75; at 1 they reach 1.4 and 0.
        picture_->pose.scale = Vec2{1, 1} * (1 + 0.4f * walked * walked);
        picture_->pose.alpha = 1 - walked * walked;
        if (!timer_.isEnd()) return false;
        picture_->hide();
        return true;
    }
    if (!isTappedAway(*textw_)) return false;
    if (op_s == Step::LOOKING) {
        sound.se(FOOTSTEPS_SLOT);
        op_s = Step::WALKING;
    } else {
        GameData::find().seSelect();
        textw_->reset();
        timer_.set(PAUSE);
        op_s = Step::ENTERING;
    }
    return false;
}

}  // namespace quib
