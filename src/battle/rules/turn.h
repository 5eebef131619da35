#pragma once

#include <deque>

#include "battle/rules/battle_d.h"
#include "battle/rules/field.h"

namespace quib::Battle {

/// One turn, from the enemies' choices to its end. Make it once the heroes have their commands:
///
///     Turn turn(field);
///     turn.enemySetting();
///     turn.makeOrder();
///     while (turn.next() == Turn::Next::ACTION) show(turn.make());
class Turn {
public:
    enum class Next { ACTION, TURNEND, VICTORY, DEFEAT };

    explicit Turn(Field& field) : field_(field) {}

    /// Who has still to act, the next one first.
    std::deque<int> battle_order;

    void enemySetting();
    /// Heroes keep the order of their commands, and each enemy goes before the first that is slower.
    void makeOrder();
    /// What comes now. It drops those who can no longer act, and arms a fallen boss's final blast.
    Next next();
    /// Resolves the action that `next` has announced.
    Steps make();
    /// Ages the one-turn effects, rolls the cures and moves the blue dragon on. The steps are shown all at once.
    Steps end();

private:
    void insertEnemy(const CharaD& enemy);
    bool armFinalBlast(int body_id, int blast);
    void rollCure(CharaD& chara, Steps& steps);
    void advanceVelmo(Steps& steps);

    Field& field_;
};

}  // namespace quib::Battle
