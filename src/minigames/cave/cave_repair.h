#pragma once

#include <optional>
#include <string>

#include "minigames/cave/cave_tables.h"
#include "state/save_data.h"

// A saved record may hold anything. These checks run when a run is taken up, so that the rules need none of their own.

namespace quib {

/// Logs and mends whatever does not fit outside the floor itself, and keeps the rest. The party is left with a place
/// for the hero.
void repairCaveRun(SaveData& sd, const CaveTables& tables);

/// Why a floor cannot be played, as in "is missing"; nothing when it can.
std::optional<std::string> findCaveFloorFault(MiniDungeonSaveData* data, const CaveTables& tables);

}  // namespace quib
