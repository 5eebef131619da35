#pragma once

#include <limits>

#include "minigames/pub/mini_card.h"
#include "support/game.h"

namespace quib {

/// Plays the pub through taps, as a sensible person would: it bets, plays its cards and spends its winnings at the
/// draw machine.
class PubPlayer {
public:
    /// When to go home. A match that has begun is played to its end.
    struct Limits {
        int floors = MiniCard::MAXF;
        double seconds = std::numeric_limits<double>::infinity();
        int wins = MiniCard::MAXF;
    };
    struct Visit {
        int wins = 0;
        bool lost = false;
        double seconds = 0;
    };

    explicit PubPlayer(Game& game) : game_(game) {}

    /// The pub's screen, which must be open.
    static MiniCard& screen(Game& game);

    /// From the open pub until the home screen is back: after a loss, the clear, or a limit.
    Visit play(const Limits& limits);
    Visit play() { return play(Limits{}); }
    /// Taps the texts away until the screen is in that scene.
    void readUntil(MiniCard::Scene scene);
    void make(const PubMove& move);

private:
    /// Does the next thing that the screen asks for.
    void act(const MiniCard& pub, bool leaving);
    void read(const MiniCard& pub);

    Game& game_;
};

}  // namespace quib
