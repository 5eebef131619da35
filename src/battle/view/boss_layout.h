#pragma once

#include "battle/view/cast.h"

namespace quib::Battle {

/// The middle of every boss, on the canvas.
inline constexpr Vec2 FIGURE_CENTRE{0, 70};

/// Builds a boss, hidden, with its background under `parent` and its gauges under `gauges`.
Stage buildStage(Node& parent, Node& gauges, Mode mode);
void buildSummon(Node& root);

}  // namespace quib::Battle
