#pragma once

#include <vector>

#include "battle/rules/field.h"

// What the player may tell the heroes to do, and the order in which they were told.

namespace quib::Battle {

/// The SP that a skill costs; 0 for an item.
int costOf(const ItemDataLib& lib_i, int id);
/// Whom a skill or an item is aimed at.
Target targetOf(const ItemDataLib& lib_i, int id);
/// An item that works on the fallen too.
bool revives(const ItemDataLib& lib_i, int id);
/// The three commands that everyone has, and then the carried items that are left and the skills that `sp` pays for.
std::vector<int> usableCommands(const ItemDataLib& lib_i, const std::vector<BattleItemData>& carried, int sp);

/// Takes back everybody's action, for a new turn.
void clearCommands(Field& field);
/// The combatants that the player may tap to aim a hero's command.
std::vector<int> candidatesFor(const Field& field, int hero, int id);
/// Gives a hero its command and the next place in the order. `tapped` is one of the candidates, if there are any.
void giveCommand(Field& field, int hero, int id, int tapped);
/// The heroes after it move up a place.
void withdrawCommand(Field& field, int hero);
/// The living heroes that have no command yet.
std::vector<int> waitingHeroes(const Field& field);

}  // namespace quib::Battle
