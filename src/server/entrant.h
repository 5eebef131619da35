#pragma once

#include <cstdint>

#include "server/name.h"

namespace quib::server {

using AccountId = std::int64_t;
/// Whole days since 1 January of year 1.
using Day = std::int32_t;

/// What a player reports: the level of the best hero, and what is shown beside it.
struct Submission {
    int score = 0;
    int hero = 0;
    int maoKills = 0;
    int daimaoKills = 0;
    int velmoKills = 0;
};

/// What decides a rank. No two entrants have the same.
struct Standing {
    int score;
    /// Counts up over the whole ranking whenever somebody reaches a new best.
    std::int64_t arrival;

    /// The better one comes first: the higher score, then whoever reached it earlier.
    bool operator<(const Standing& other) const {
        return score != other.score ? score > other.score : arrival < other.arrival;
    }
};

/// An account that has a score: one line of the ranking.
struct Entrant {
    AccountId id;
    std::int64_t arrival;
    Submission best;
    /// When the line was last written, and how often it has been.
    Day updateDay;
    std::uint32_t updates;
    Name name;

    Standing standing() const { return {best.score, arrival}; }
};

}  // namespace quib::server
