#pragma once

#include "foundation/my_sound.h"
#include "foundation/text_window_ctr.h"
#include "foundation/wait_timer.h"
#include "minigames/gold_text.h"

namespace quib {

/// The player has tapped, in this frame, on a message window that has nothing more to say.
bool isTappedAway(const TextWindowCtr& textw);

/// The three scenes that every mini-game opens with: `FADEIN`, `HELP` and `OP`. For each, the screen calls `begin...`
/// on entering it, and then the other function once a frame until that says that the scene is over.
class Opening {
public:
    void beginFadeIn();
    bool fadeIn(float dt);

    /// Shows a help page beside `screen` unless `seen` is set, and sets it.
    void beginHelp(bool& seen, int help_id, const Node& screen);
    bool help() const { return !ob_help; }

    /// Shows the picture of the place with one line, and leaves the window running without taps.
    void beginArrival(TextWindowCtr& textw, Node& picture, const Phrase& line);
    /// A first tap plays the footsteps, which are slot 0 of `sound`, and a second goes in.
    bool arrival(float dt, MySound& sound);

private:
    enum class Step { LOOKING, WALKING, ENTERING };

    WaitTimer timer_;
    Ref<Node> ob_help;
    Ref<TextWindowCtr> textw_;
    Ref<Node> picture_;
    Step op_s = Step::LOOKING;
};

}  // namespace quib
