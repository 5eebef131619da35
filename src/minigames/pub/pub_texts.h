#pragma once

#include <vector>

#include "minigames/pub/pub_run.h"

namespace quib {

/// What the message window says after a win; `scene` is `WIN`, `WIN50` or `CLEAR`.
std::vector<Phrase> rewardTexts(PubScene scene, const PubRun::Reward& reward);
/// What it says when all the tips have been turned into so much gold.
std::vector<Phrase> exchangeTexts(int gold);

}  // namespace quib
