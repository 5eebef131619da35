#pragma once

#include <vector>

#include "battle/rules/vocabulary.h"
#include "state/game_data.h"

// What the end of a battle leaves in the game state. Each returns the lines that tell the player.

namespace quib::Battle {

std::vector<Phrase> recordWin(GameData& gd, Mode mode, int quest_id);
std::vector<Phrase> recordLoss(GameData& gd, int quest_id);
/// Nothing is counted, and nothing is saved.
std::vector<Phrase> recordEscape(GameData& gd, bool velmo_left);

}  // namespace quib::Battle
