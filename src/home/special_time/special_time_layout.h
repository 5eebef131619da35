#pragma once

#include "home/special_time/ctr.h"

namespace quib::SpecialTime {

/// Adds the bars, the scenery and the icons' layer. What belongs behind the hero goes under `behind`.
Ctr& addSpecialTimes(Node& canvas, Node& behind, GameMain& main);

}  // namespace quib::SpecialTime
