#pragma once

#include <cstdint>

#include "battle/rules/battle_d.h"
#include "battle/rules/field.h"

namespace quib::Battle {

/// The step for a combatant that has just lost its last HP. A summoned monster gives up its position.
BattleD fall(Field& field, const CharaD& fallen);

/// Resolves an actor's attack skill, hit by hit and target by target.
class Attack {
public:
    Attack(Field& field, CharaD& actor, Steps& steps) : field_(field), actor_(actor), steps_(steps) {}

    void resolve();

private:
    using Element = CharaD::Element;
    /// What a blow is multiplied by. It is wide because it grows with counts from the saved record.
    using Percent = std::int64_t;

    void spread();
    void hit(CharaD& target);
    int powerAgainst(const CharaD& target) const;
    Percent attackerPercent(const CharaD& target);
    bool misses();
    Percent defend(const CharaD& target, Percent percent);
    Percent blockWithShield(const CharaD& target, Percent percent, int base);
    void wound(CharaD& target, int amount, int least_hp = 0);
    void provoke(CharaD& target);
    void burn(CharaD& target);
    void shock(CharaD& target);
    void soak(CharaD& target);
    void inflict(CharaD& target);

    int column(ItemDataLib::ParaSkill which) const { return field_.lib_i.get(actor_.skill, which); }
    /// The skill's own element, or that of any weapon that the actor carries.
    bool hasElement(Element element) const;
    bool isWeakTo(const CharaD& target, CharaD::Abnormal ailment) const;

    Field& field_;
    CharaD& actor_;
    Steps& steps_;
};

}  // namespace quib::Battle
