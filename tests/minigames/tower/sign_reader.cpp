#include "minigames/tower/sign_reader.h"

#include <algorithm>
#include <array>

#include "minigames/tower/hand_signs.h"

namespace quib {
namespace {

constexpr std::size_t FIGHTS_REMEMBERED = 3;
constexpr std::size_t LONGEST_BEAT = 10;

/// How often each plain sign has come on one count of a beat.
using Tally = std::array<int, 3>;

/// The share of the pairs of signs on the same count that agree. With few pairs it stays near chance.
float regularity(const std::vector<Tally>& counts) {
    int pairs = 0;
    int agreeing = 0;
    for (const Tally& tally : counts) {
        const int seen = tally[0] + tally[1] + tally[2];
        pairs += seen * (seen - 1) / 2;
        for (int same : tally) agreeing += same * (same - 1) / 2;
    }
    return static_cast<float>(agreeing + 1) / static_cast<float>(pairs + 3);
}

}  // namespace

void SignReader::beginFight(int monster) {
    auto& fights = memory_[monster_ = monster];
    if (fights.size() == FIGHTS_REMEMBERED) fights.pop_front();
    fights.emplace_back();
}

void SignReader::saw(TowerTe sign) {
    memory_.at(monster_).back().push_back(sign);
}

TowerTe SignReader::choose() const {
    const auto& fights = memory_.at(monster_);
    TowerTe expected = TowerTe::MAGIC;
    float best = 0;
    for (std::size_t beat = 1; beat <= LONGEST_BEAT; ++beat) {
        std::vector<Tally> counts(beat);
        for (const Fight& fight : fights) {
            for (std::size_t turn = 0; turn < fight.size(); ++turn) {
                ++counts[turn % beat].at(static_cast<std::size_t>(fight[turn]));
            }
        }
        const Tally& next = counts[fights.back().size() % beat];
        const auto likeliest = std::ranges::max_element(next);
        const float score = regularity(counts);
        if (*likeliest == 0 || score <= best) continue;
        best = score;
        expected = PLAIN_SIGNS[likeliest - next.begin()];
    }
    return winnerOver(expected);
}

}  // namespace quib
