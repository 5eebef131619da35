/*
 * Works out levels and gold for the mini-games from a floor or round number, and keeps the card
 * game's tips and collection within their limits in `sd`.
 */
#include <algorithm>

#include "state/game_data.h"
#include "state/safe_math.h"

namespace quib {
namespace {

constexpr int TIP_MAX = 999;
/// The ids of the pub's common cards, weakest first.
constexpr int FIRST_COMMON_CARD = 11;
constexpr int LAST_COMMON_CARD = 44;

}  // namespace

// Floor 50 gives 200,000 and floor 51 gives 236,000. The 64-bit products keep a large `f` from
// overflowing before the result is brought into range.
int GameData::makeMiniGameDefaultLv(int f) {
    // The second half climbs nine times as fast, from where the first half ends.
    return saturate(f <= 50 ? std::int64_t{4000} * f : std::int64_t{36'000} * f - 1'600'000);
}

void GameData::setDefaultLvMiniGame(int f) {
    setLv(makeMiniGameDefaultLv(f));
    CharacterData& hero = *getBraveData().cData;
    hero.enableLvToPara();
    hero.recoverHpPer(100);
}

int GameData::makeGold(int f) {
    // Whole-number division gives 25 for floor 10 but 0 for floor 1, which the minimum raises to
    // 1.
    return std::max(1, saturate(std::int64_t{f} * f / 4));
}

void GameData::addMiniCardTip(int x) {
    sd.minic_tip = std::clamp(safeAdd(sd.minic_tip, x), 0, TIP_MAX);
}

void GameData::addMiniCardCard(int id) {
    if (const int held = getMiniCardCardNum(); held < SaveData::Length::CARDS) {
        sd.minic_card[held] = id;
        sd.minic_cardNum = held + 1;
        return;
    }
    // The lowest id found is replaced, and only one copy of it. With no common card held, the new
    // card is not added.
    for (int common = FIRST_COMMON_CARD; common <= LAST_COMMON_CARD; ++common) {
        const auto slot = std::find(sd.minic_card.begin(), sd.minic_card.end(), common);
        if (slot == sd.minic_card.end()) continue;
        *slot = id;
        return;
    }
}

int GameData::getMiniCardCardNum() const {
    return std::clamp(sd.minic_cardNum, 0, SaveData::Length::CARDS);
}

}  // namespace quib
