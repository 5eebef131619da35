#pragma once

#include <optional>

#include "minigames/cave/cave_turn.h"

/// What a sensible player decides in the cave. These only read the run.
namespace quib::cave_tactics {

/// Towards the nearest thing worth having, and towards the stairs when none is left. An error when there is no way on.
MyWork::Direction chooseStep(const CaveRun& run);
/// The answer to the question of the object under the hero.
bool acceptsQuestion(const CaveRun& run);
bool wantsRiceBall(const CaveRun& run);
CaveCommand chooseCommand(const CaveBattle& battle);
/// The member of a full party who is weaker than that monster would be.
std::optional<int> chooseReplaced(const CaveRun& run, int monster_id);

}  // namespace quib::cave_tactics
