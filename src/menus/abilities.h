#pragma once

#include <string>

#include "state/game_data.h"

namespace quib {

/// The abilities of a hero type, each on a line of its own.
inline std::string abilityLines(const GameData& gd, CharacterData::BraveID type) {
    std::string lines;
    for (int column = 0; column < gd.getBraveMeritNumMax(); ++column) {
        const auto ability = static_cast<GameData::Merit>(static_cast<int>(GameData::Merit::LUCKY) + column);
        if (const auto line = gd.getBraveMeritTextPlus(ability, type)) lines += *line + "\n";
    }
    return lines;
}

}  // namespace quib
