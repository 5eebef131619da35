#pragma once

#include <vector>

#include "battle/rules/field.h"

namespace quib::Battle {

/// A row of the item table, and its weight among an enemy's choices.
struct SkillChance {
    int id;
    int per;
};

/// Gives a living enemy its action and targets for this turn. Heroes and the fallen are left alone.
void battle_enemy_AI(Field& field, CharaD& chara);
/// Picks entries at random until the chance of one comes up. At least one chance must be above 0.
int selectSkillRancom(const std::vector<SkillChance>& table, Random& random);
/// One combatant in reach, seen from the enemies' side; -1 when there is none or the kind names no single target.
int battle_enemy_AI_randomTarget(Field& field, Target kind);

}  // namespace quib::Battle
