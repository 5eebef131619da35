#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/save_data.h"

namespace quib {

/// What is entered in the level ranking.
struct BestHero {
    int level = 0;
    int type = 0;
};

/// The hero of the highest level; of equals, the first in the box.
BestHero calcScore(const SaveData& sd);

/// The gold that a rank pays each day.
int rankReward(int rank, int entrants);

/// Whether a name holds no character that draws something: only spaces, format characters, marks with no letter to
/// sit on and the like, which would show in a list as an empty line or a stray accent. The server refuses such a name,
/// and takes as blank exactly the characters that this does.
bool isBlankName(std::string_view name);

/// The fields of one line of a ranking list, in the order of `Home::RankingWindowLine::DataPara`.
using RankingFields = std::vector<std::string>;

/// The lines of a list text, cut into fields. Nothing is trimmed: a name may begin or end with spaces.
std::vector<RankingFields> splitRankingList(std::string_view text);

}  // namespace quib
