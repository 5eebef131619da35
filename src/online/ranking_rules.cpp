/*
 * Stateless rules of the ranking: which hero is entered, what a rank pays, which names are blank,
 * and how a list text is cut into fields.
 */
#include "online/ranking_rules.h"

#include <algorithm>
#include <ranges>

#include "engine/utf8.h"
#include "state/safe_math.h"

namespace quib {
namespace {

/// Entrants beyond this many add nothing to a rank's worth, until there are enough to double it.
constexpr int COUNTED_ENTRANTS = 1000;
constexpr int DOUBLING_ENTRANTS = 10'000;
constexpr int LEAST_REWARD = 50;

bool isSpace(char32_t c) {
    constexpr std::u32string_view OTHERS = U" \u00a0\u1680\u2028\u2029\u202f\u205f\u2060\u3000\ufeff";
    return (c >= U'\u2000' && c <= U'\u200d') || OTHERS.find(c) != OTHERS.npos;
}

}  // namespace

BestHero calcScore(const SaveData& sd) {
    BestHero best;
    for (const auto& hero : sd.brave) {
        // Empty slots are skipped. With no hero above level 0 the result stays at level 0 and type
        // 0.
        if (hero && hero->lv > best.level) best = {hero->lv, hero->ID};
    }
    return best;
}

int rankReward(int rank, int entrants) {
    // Rank 3 of 12,000 gives 1000 - 3 = 997, doubled to 1994. Rank 480 of 500 gives 20, raised to
    // 50. The floor comes before the doubling, so a doubled reward is at least 100.
    const int gold = std::max(safeSub(std::min(entrants, COUNTED_ENTRANTS), rank), LEAST_REWARD);
    return entrants >= DOUBLING_ENTRANTS ? safeMul(gold, 2) : gold;
}

bool isBlankName(std::string_view name) {
    // An empty name is blank too, since `all_of` holds when there are no characters.
    return std::ranges::all_of(decodeUtf8(name), isSpace);
}

std::vector<RankingFields> splitRankingList(std::string_view text) {
    std::vector<RankingFields> lines;
    for (const auto line : text | std::views::split('\n')) {
        RankingFields& fields = lines.emplace_back();
        // Adjacent tabs yield an empty field, so the later fields keep their places. An empty line
        // becomes an entry with no fields, while an empty text gives no entries at all.
        for (const auto field : line | std::views::split('\t')) fields.emplace_back(field.begin(), field.end());
    }
    return lines;
}

}  // namespace quib
