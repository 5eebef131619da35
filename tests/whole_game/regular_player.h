#pragma once

#include <map>
#include <set>
#include <string>

#include "home/home_player.h"
#include "minigames/tower/tower_player.h"

namespace quib {

/// Plays the whole game from a first start, through taps and the clock alone. They sit down at 08:00, 13:00 and 20:00,
/// tap for five minutes, play the cards and any special time, buy the orbs that they can afford, give up to twenty
/// minutes to the bosses and mini-games, and quit.
class RegularPlayer {
public:
    /// When something was first reached. The first sitting is on day 1.
    struct Milestone {
        int day;
        int sitting;
        int level;
    };

    explicit RegularPlayer(std::uint64_t seed);

    /// Plays sittings until all six pass codes are saved, or that day is over.
    void play(int last_day);

    std::map<std::string, Milestone> milestones;
    /// Every text that was seen to overflow, and every missing resource.
    std::set<std::string> blemishes;

    static constexpr const char* ALL_CODES = "all six pass codes";

private:
    void sit();
    void shop();
    void fightBoss();
    void startGirlsRun();
    void playMiniGames();
    template <class Player>
    void visit(GameScene screen, int floor, double seconds, const Player& player);
    double secondsLeft() const { return bedtime_.secondsSince(game_.clock.now()); }
    float healthShare();
    void noteMilestones();
    void inspect();

    Game game_;
    HomePlayer home_{game_};
    /// Kept, because it remembers the monsters' habits.
    TowerPlayer tower_{game_};
    int sitting_ = 0;
    DateTime bedtime_;
};

}  // namespace quib
