/*
 * Answers what the hero types' abilities and the ranking rewards add to the game, and how they are
 * worded. Ability values come from the table `lib_bm`, while `sd` records which types are learned
 * and which rewards are earned. Labels and rewards sit in fixed tables indexed by enum value. A
 * number outside them is an error for a label or an entrant count, but gives no text and a value
 * of 0 for a reward.
 */
#include <iterator>

#include "engine/error.h"
#include "state/game_data.h"
#include "state/safe_math.h"

namespace quib {
namespace {

constexpr int FIRST_ABILITY_COLUMN = static_cast<int>(GameData::Merit::LUCKY);

/// How an ability of a hero type is shown.
struct AbilityLabel {
    Phrase name;
    const char* unit;
};

const AbilityLabel& labelOf(GameData::Merit ability) {
    // The rows follow the order of the `Merit` columns from `LUCKY` on, since the index is the
    // distance from that column. A new ability needs its row at the same place.
    static const AbilityLabel labels[] = {
        {{"ﾗｯｷｰﾀｯﾌﾟ確率", "Lucky tap"}, "%"},   {{"ｺﾞｯﾄﾞﾀｯﾌﾟ確率", "God tap"}, "%"},
        {{"ｸｴｽﾄ成功率", "Quest"}, "%"},         {{"ﾀｯﾌﾟ上昇Lv", "Tap level"}, ""},
        {{"ﾗｯｷｰﾀｲﾑ回数", "Lucky time"}, ""},    {{"ｺﾞｯﾄﾞﾀｲﾑ回数", "God time"}, ""},
        {{"女神の祝福回数", "Goddess"}, ""},    {{"ﾐﾆﾀﾞﾝｵﾆｷﾞﾘ率", "Cave Rice"}, "%"},
        {{"ﾐﾆﾀﾞﾝ仲間率", "Cave Monster"}, "%"},
    };
    const int index = static_cast<int>(ability) - FIRST_ABILITY_COLUMN;
    if (index < 0 || index >= std::ssize(labels)) fail("column {} is not an ability", static_cast<int>(ability));
    return labels[index];
}

/// A ranking reward: the entrants that earn it, what it adds, and how it is shown.
struct Reward {
    int entrants;
    float value;
    Phrase text;
};

/// Null for a number that is not a reward.
const Reward* findReward(GameData::RankingMerit reward) {
    // The rows must stay in the order of `RankingMerit`, whose value is the index.
    static const Reward rewards[GameData::RANKING_MERITS] = {
        {100, 1, {"発生するｸｴｽﾄ数+1", "Add Quest 1"}},        {500, 0.5f, {"ｸｴｽﾄ獲得ﾚﾍﾞﾙ1.5倍", "Up Quest get level"}},
        {1000, 2, {"発生するｸｴｽﾄ数+1", "Add Quest 1"}},       {2000, 1, {"ﾀｯﾌﾟで上がるﾚﾍﾞﾙ+1", "Level by tap +1"}},
        {5000, 2, {"ﾀｯﾌﾟで上がるﾚﾍﾞﾙ+2", "Level by tap +2"}}, {10000, 3, {"ﾀｯﾌﾟで上がるﾚﾍﾞﾙ+3", "Level by tap +3"}},
    };
    const auto index = static_cast<int>(reward);
    return index >= 0 && index < GameData::RANKING_MERITS ? &rewards[index] : nullptr;
}

}  // namespace

void GameData::learnMerit(BraveID type) {
    if (CharacterData::isBraveID(type)) sd.braveMerit[type - BraveID::BRAVE] = true;
}

// Takes a plain number, so one that is not a hero type gives false instead of reaching the array.
bool GameData::isMeritOK(int type) const {
    return CharacterData::isBraveID(type) && sd.braveMerit[type - BraveID::BRAVE];
}

// The type's own value counts whether or not it is learned, and the loop skips that type so that
// it is not counted twice. An own value of 5 with learned types worth 3 and 2 gives 10.
int GameData::addHaveMerit(BraveID type, Merit ability) const {
    int sum = lib_bm.get(type, ability);
    for (BraveID other : CharacterData::BRAVE_TYPES) {
        if (other != type && isMeritOK(other)) sum = safeAdd(sum, lib_bm.get(other, ability));
    }
    return sum;
}

std::string GameData::getBraveMeritText(Merit ability) {
    return labelOf(ability).name;
}

std::optional<std::string> GameData::getBraveMeritTextPlus(Merit ability, BraveID type) const {
    // Only the type's own value is shown here, without what other learned types lend.
    const int value = lib_bm.get(type, ability);
    if (value == 0) return std::nullopt;
    return fmt::format("{}+{}{}", getBraveMeritText(ability), value, labelOf(ability).unit);
}

// A caller that walks this many abilities needs a label for each, because `labelOf` fails past its
// nine rows.
int GameData::getBraveMeritNumMax() const {
    return lib_bm.columnCount() - FIRST_ABILITY_COLUMN;
}

std::array<bool, GameData::RANKING_MERITS> GameData::calcRankingMerit(int entrants) {
    std::array<bool, RANKING_MERITS> earned{};
    for (int i = 0; i < RANKING_MERITS; ++i) {
        const auto reward = static_cast<RankingMerit>(i);
        // The flag is worked out before the reward is marked, so it is true only on the call that
        // earns it. On a fresh record 1200 entrants earn the first three, and the same call again
        // reports none. A later fall in entrants takes nothing back.
        earned[i] = !isRankingMerit(reward) && entrants >= getRankingMeritEntryNum(reward);
        if (earned[i]) onRankingMerit(reward);
    }
    return earned;
}

int GameData::getRankingMeritEntryNum(RankingMerit reward) {
    const Reward* found = findReward(reward);
    if (!found) fail("there is no ranking reward {}", static_cast<int>(reward));
    return found->entrants;
}

std::optional<std::string> GameData::getRankingMeritText(RankingMerit reward) {
    const Reward* found = findReward(reward);
    return found ? std::optional(found->text.str()) : std::nullopt;
}

// The value 0.5 of `QUEST_UPLEVEL` becomes 0 in the whole-number `getRankingMeritValue`, so that
// reward has to be read through this one.
float GameData::getRankingMeritValueF(RankingMerit reward) const {
    const Reward* found = findReward(reward);
    return found && isRankingMerit(reward) ? found->value : 0;
}

int GameData::getRankingMerit_TapLevel() const {
    using enum RankingMerit;
    // The rewards add up instead of replacing each other: with 5000 entrants the first two give 1
    // + 2 = 3, and all three give 6.
    return getRankingMeritValue(TAPLEVEL_PLUS1) + getRankingMeritValue(TAPLEVEL_PLUS2) +
           getRankingMeritValue(TAPLEVEL_PLUS3);
}

int GameData::getRankingMerit_QuestNum() const {
    return getRankingMeritValue(RankingMerit::QUEST_PLUS1) + getRankingMeritValue(RankingMerit::QUEST_PLUS1_2);
}

}  // namespace quib
