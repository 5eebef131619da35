#pragma once

#include <vector>

#include "state/game_data.h"

namespace quib::SpecialTime {

inline constexpr int KINDS = 3;

/// Deals the special times of the day that starts at `midnight`: at least one of each unlocked kind, each at an hour of
/// its own, and so never more than 24.
std::vector<SpecialTimeData> makeSchedule(const GameData& gd, DateTime midnight, Random& random);

}  // namespace quib::SpecialTime
