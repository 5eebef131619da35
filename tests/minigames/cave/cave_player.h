#pragma once

#include <limits>

#include "minigames/cave/mini_dungeon.h"
#include "support/game.h"

namespace quib {

/// Plays the cave through taps: finds its way, opens the stairs, fights, recruits and eats. It reads the game's state
/// and never writes it.
class CavePlayer {
public:
    /// When to stop. It finishes the battle that it is in first.
    struct Limits {
        /// Of the virtual clock.
        int floors = MINIGAME_FLOORS;
        double seconds = 1e9;
    };

    /// The cave must be open, or about to open.
    explicit CavePlayer(Game& game);

    /// Plays until a limit is reached, the hero falls or the cave is cleared, and ends on the home screen.
    void play(Limits limits);
    void play() { play({}); }
    /// Plays until the condition holds with the hero free to walk, or the cave has closed.
    void playUntil(const std::function<bool()>& done);

    /// Null once it has closed.
    MiniDungeon* cave() const { return cave_.get(); }

private:
    void act();
    void recruit();
    void press(const std::string& handler, auto value);

    Game& game_;
    Ref<MiniDungeon> cave_;
    long frames_ = 0;
};

}  // namespace quib
