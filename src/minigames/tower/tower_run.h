#pragma once

#include <vector>

#include "state/minigame_tables.h"
#include "state/save_data.h"

// A run of the tower: who waits on each floor, how each monster fights, and where the boxes are.

namespace quib {

inline constexpr const char* TOWER_TABLE = "data/tower_monster";
inline constexpr int TOWER_MIMIC_ID = 53;

/// Two different plain signs.
std::vector<TowerTe> drawSignPair(Random& random);

/// A monster's signs and command sequence. An error that names the table when its row cannot make one.
MiniBattleSaveData::MonsterData makeCommandData(const MiniBattleDataLib& table, int id, Random& random);

/// Draws a new run after a reset; otherwise logs and redraws whatever part of the saved one does not fit the table.
/// True when the record has changed.
bool prepareTowerRun(SaveData& sd, const MiniBattleDataLib& table, Random& random);

}  // namespace quib
