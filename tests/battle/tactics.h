#pragma once

#include "battle/rules/field.h"

namespace quib::Battle {

enum class Tactics {
    /// The plain attack on the boss's body, whatever happens.
    ATTACK_ONLY,
    /// Revives, cures and heals when there is need, and otherwise picks off the weakest foe with its best skill.
    SENSIBLE,
    GUARD_ONLY,
    FLEE,
};

struct Command {
    int id;
    /// The marker to tap, when the command has any.
    int target = NOBODY;
};

Command chooseCommand(const Field& field, int hero, Tactics tactics);
/// Plays a battle to its end on the rules alone.
Win fight(Field& field, Tactics tactics);

/// The level that a boss is meant to be met at.
int suitedLevel(Mode mode);
/// The quest id of its card.
int cardOf(Mode mode);
/// Gives the active hero all that the quests before a boss pay, as many of each as they allow.
void gatherItems(SaveData& sd, Mode mode);
/// Puts another hero in the box, at a level and in full health.
BraveData& addVeteran(SaveData& sd, int level, CharacterData::BraveID type = CharacterData::BRAVE2);

}  // namespace quib::Battle
