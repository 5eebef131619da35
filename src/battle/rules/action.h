#pragma once

#include "battle/rules/battle_d.h"
#include "battle/rules/field.h"

namespace quib::Battle {

/// One combatant's go: its skill or item, and then what its ailment and its equipment do to it.
class Action {
public:
    /// Changes the field at once, and returns what there is to see of it.
    static Steps resolve(Field& field, CharaD& actor);

private:
    Action(Field& field, CharaD& actor) : field_(field), actor_(actor) {}

    void act();
    void useItem();
    void applyItem(CharaD& target);
    void useSkill();
    void announceSkill();
    void charge();
    void boostAllies(int& boosts, int count, const Phrase& for_one, const Phrase& for_all);
    void summon();
    void sufferAilment();
    void rollRecoveries();
    /// Returns its step, so that the caller can reword it.
    BattleD& healHp(CharaD& target, int percent);
    void healSp(CharaD& target, int percent);
    void cure(CharaD& target);

    int column(MyDataLib::Column which) const { return field_.lib_i.get(actor_.skill, which); }

    Field& field_;
    CharaD& actor_;
    Steps steps_;
};

}  // namespace quib::Battle
