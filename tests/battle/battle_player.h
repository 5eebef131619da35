#pragma once

#include <functional>
#include <limits>

#include "battle/battle.h"
#include "battle/tactics.h"
#include "support/game.h"

namespace quib::Battle {

/// Goes from the home screen into a boss battle without its card.
void openBattle(Game& game, Mode mode);

/// Plays the boss battle that is up, through taps alone.
class BattlePlayer {
public:
    explicit BattlePlayer(Game& game, Tactics chosen = Tactics::SENSIBLE);

    Tactics tactics;

    /// Plays to the end and until the screen has closed. After that many seconds it runs away.
    Win play(float patience = std::numeric_limits<float>::infinity());
    /// Plays until the condition holds; false when the battle is over first.
    bool playUntil(const std::function<bool()>& condition);
    /// Plays until the heroes are asked for their commands.
    bool playToCommands();
    /// Taps the hero's face, the command twice, and its marker.
    void give(int hero, const Command& command);

    /// Null once it is over.
    Ref<Battle> battle() const { return battle_; }

private:
    bool isAsked() const;
    void act();
    void scrollTo(const std::string& icon);

    Game& game_;
    Ref<Battle> battle_;
};

}  // namespace quib::Battle
