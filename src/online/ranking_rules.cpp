#include "online/ranking_rules.h"

#include <algorithm>
#include <ranges>

#include "state/safe_math.h"

namespace quib {
namespace {

/// Entrants beyond this many add nothing to a rank's worth, until there are enough to double it.
constexpr int COUNTED_ENTRANTS = 1000;
constexpr int DOUBLING_ENTRANTS = 10'000;
constexpr int LEAST_REWARD = 50;

}  // namespace

BestHero calcScore(const SaveData& sd) {
    BestHero best;
    for (const auto& hero : sd.brave) {
        if (hero && hero->lv > best.level) best = {hero->lv, hero->ID};
    }
    return best;
}

int rankReward(int rank, int entrants) {
    const int gold = std::max(safeSub(std::min(entrants, COUNTED_ENTRANTS), rank), LEAST_REWARD);
    return entrants >= DOUBLING_ENTRANTS ? safeMul(gold, 2) : gold;
}

std::vector<RankingFields> splitRankingList(std::string_view text) {
    std::vector<RankingFields> lines;
    for (const auto line : text | std::views::split('\n')) {
        RankingFields& fields = lines.emplace_back();
        for (const auto field : line | std::views::split('\t')) fields.emplace_back(field.begin(), field.end());
    }
    return lines;
}

}  // namespace quib
