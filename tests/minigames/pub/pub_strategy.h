#pragma once

#include "minigames/pub/pub_match.h"

namespace quib {

/// A sensible player's move. It goes only by what a person can see: the table, their own hand and the counts.
PubMove chooseSensibleMove(const PubMatch& match);

/// A sensible player's stake: the largest on offer that is no more than half of their tips, or 0.
int chooseSensibleBet(int tips);
/// How many tips a sensible player keeps back from the draw machine, to bet with.
inline constexpr int TIPS_KEPT_FOR_BETS = 6;

}  // namespace quib
