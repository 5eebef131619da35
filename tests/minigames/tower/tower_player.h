#pragma once

#include "minigames/tower/mini_battle.h"
#include "minigames/tower/sign_reader.h"
#include "support/game.h"

namespace quib {

/// The tower's screen, or null when it is not up.
MiniBattle* findTower(Game& game);

/// Plays the tower by taps alone. Keep one for a whole playthrough: it remembers the monsters between visits.
class TowerPlayer {
public:
    /// When to go home.
    struct Plan {
        int floors = MiniBattle::MAXF;
        /// Virtual seconds. A fight that is still on by then is run from.
        double seconds = 1e9;
        /// With less of its HP than this, it neither opens a box nor climbs on.
        float hpShare = 0.5f;
    };
    struct Visit {
        int floorsWon = 0;
        bool lost = false;
    };

    explicit TowerPlayer(Game& game) : game_(game) {}

    /// Plays a visit that has just begun, until the home screen is back.
    Visit play(const Plan& plan);
    Visit play() { return play(Plan{}); }

private:
    void command(MiniBattle& tower, bool give_up);

    Game& game_;
    SignReader reader_;
};

}  // namespace quib
