#pragma once

#include <map>
#include <string>

#include "support/game.h"

namespace quib {

enum class Stage { EARLY, MIDDLE, LATE };

/// A first start, a record from the middle of the road, or one with every boss waiting and the mini-games near their
/// ends. Odd seeds are in English.
DriverSetup startAt(Stage stage, std::uint64_t seed);

/// Sends a game random taps, double taps, drags, keys, text, clock jumps and restarts, and throws when something gives.
class Monkey {
public:
    Monkey(Game& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// Off for a damaged record, whose texts may overflow and whose pictures may not exist.
    bool mindsLooks = true;
    /// How many inputs each scene has had.
    std::map<std::string, long> inputs;

    void play(int count);
    /// Heads for the way out of whatever is up, and throws when there seems to be none.
    void goHome();

private:
    Look inspect();
    void act(const Look& look);
    Vec2 aim(const Look& look);
    Vec2 anywhere();
    void jumpClock();
    void restart();

    Game& game_;
    SeededRandom random_;
};

/// Plays that many inputs in bouts, each from a fresh record of the next stage, and returns each scene's share.
std::map<std::string, long> runMonkey(long count, std::uint64_t seed);

}  // namespace quib
