#pragma once

namespace quib {

struct SaveData;

/// The shop's orbs, as indexes of `SaveData::home_orb`, each with what its value is.
enum class Orb {
    BIRD,     ///< Levels added to a tap.
    PENGUIN,  ///< Percent added to the chance of a lucky tap.
    GOD,      ///< Percent added to the chance of a god tap.
    SWORD,    ///< Added to the factor on a quest's levels.
    ROD,      ///< Percent added to a quest's chance of success.
    SHIELD,   ///< Places added to the quest board.
    CLOCK,    ///< Added to the divisor of the quest interval.
};

inline constexpr int ORB_KINDS = 7;
/// The most of one kind that can be owned.
inline constexpr int ORB_MAX = 10;

/// What the owned orbs of a kind are worth. A count above `ORB_MAX` is set back to it in the record.
int getOrbValue(Orb orb, SaveData& sd);

}  // namespace quib
