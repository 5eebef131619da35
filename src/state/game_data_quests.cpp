/*
 * Keeps the run's progress, the beaten boss points, the quest board's counts and each quest's
 * results in `sd`, and derives quest timing and odds from them. Boss points are stored as a flat
 * list, four to an area, and two functions convert between a progress and its place there. Of the
 * methods here only `upQuestTime` saves.
 */
#include <algorithm>

#include "state/game_data.h"
#include "state/safe_math.h"

namespace quib {
namespace {

constexpr int POINTS_PER_AREA = 4;
/// The progress between an area's first three boss points. Its fourth is its end.
constexpr int POINT_SPACING = 30;
constexpr int LEVELS_PER_PERCENT = 500;

/// Before the first boss point and after the last there is none to mark.
bool hasBossPoint(int sindo) {
    return sindo >= POINT_SPACING && sindo <= GameData::MAXSINDO;
}

void countOne(std::optional<QuestSaveData>& slot, int QuestSaveData::*counter) {
    // A quest without a record gets one at its first count; until then `questCounters` reads it as
    // zeros.
    if (!slot) slot.emplace();
    (*slot).*counter = safeAdd((*slot).*counter, 1);
}

/// A quest is never certain either way.
int neverCertain(std::int64_t percent) {
    return std::clamp(saturate(percent), 1, 99);
}

std::int64_t levelEdge(int lv, int base_lv) {
    // The division drops the remainder towards zero, so a gap under 500 levels changes nothing
    // either way.
    return (std::int64_t{lv} - base_lv) / LEVELS_PER_PERCENT;
}

}  // namespace

void GameData::addSindo(int x) {
    setSindo(safeAdd(sd.sindo, x));
}

void GameData::setSindo(int x) {
    sd.sindo = std::min(x, MAXSINDO);
}

int GameData::getQuestBossKillIndex(int sindo) {
    // Subtracting 1 keeps an area's end in that area: 100 belongs to area 0 and 101 to area 1.
    const int area = sindo > 0 && sindo <= MAXSINDO + AREASINDO ? (sindo - 1) / AREASINDO : 0;
    // Progress 95 gives point 3 and index 2, 100 gives index 3, and 130 gives index 4. Progress
    // 110 has point 0 in area 1, which falls back to index 3, the end of the area before. From 1
    // to 29 the result is -1, so the callers here check `hasBossPoint` first.
    const int point = sindo % AREASINDO == 0 ? POINTS_PER_AREA : (sindo - area * AREASINDO) / POINT_SPACING;
    return area * POINTS_PER_AREA + point - 1;
}

int GameData::getQuestBossKillSindo(int index) {
    // The reverse step: index 6 is the third point of area 1, so 100 + 90 = 190.
    const int point = index % POINTS_PER_AREA + 1;
    const int within_area = point == POINTS_PER_AREA ? AREASINDO : point * POINT_SPACING;
    return safeAdd(safeMul(index / POINTS_PER_AREA, AREASINDO), within_area);
}

bool GameData::isQuestSindoIsBoss(int sindo) {
    return sindo >= 1 && sindo % AREASINDO % POINT_SPACING == 0;
}

void GameData::setQuestBossKill(int sindo) {
    if (hasBossPoint(sindo)) sd.questBossKill[getQuestBossKillIndex(sindo)] = true;
}

void GameData::setQuestBossKillOff(int sindo) {
    if (hasBossPoint(sindo)) sd.questBossKill[getQuestBossKillIndex(sindo)] = false;
}

bool GameData::isQuestBossKillOK(int sindo) const {
    return hasBossPoint(sindo) && sd.questBossKill[getQuestBossKillIndex(sindo)];
}

bool GameData::isQuestBossKillSindoOK(int sindo) const {
    // The points rise with the index, so the loop can stop at the first one beyond `sindo`.
    // Progress 95 checks 30, 60 and 90; below 30 there is nothing to check and the answer is true.
    for (int index = 0; index < SaveData::Length::BOSS_POINTS && getQuestBossKillSindo(index) <= sindo; ++index) {
        if (!sd.questBossKill[index]) return false;
    }
    return true;
}

void GameData::addQuest(int id) {
    sd.questNum = std::min(safeAdd(sd.questNum, 1), sd.questNumMax);
    sd.questHave.push_back(id);
}

void GameData::removeQuest(int id) {
    sd.questNum = std::max(safeSub(sd.questNum, 1), 0);
    if (const auto held = std::ranges::find(sd.questHave, id); held != sd.questHave.end()) sd.questHave.erase(held);
    // An empty board keeps no ids, even if some were still listed.
    if (sd.questNum == 0) sd.questHave.clear();
}

void GameData::upQuestStockNum() {
    sd.questNumMax = safeAdd(SaveData::QUESTMUM_DEFAULT, getOrbValue(Orb::SHIELD, sd));
}

void GameData::upQuestTime() {
    sd.questTime = MyWork::now();
    save();
}

int GameData::getQuestSecond() {
    const int per_half_hour = 10 + getOrbValue(Orb::CLOCK, sd) + getRankingMerit_QuestNum();
    // With neither orbs nor rewards this is 3600 / 10 / 2 = 180 seconds; both quest rewards add 3,
    // giving 138. The minimum keeps a very high rate from reaching 0.
    return std::max(1, 3600 / per_half_hour / 2);
}

void GameData::addQuestSuccessNum(int id) {
    countOne(sd.questData[id], &QuestSaveData::successNum);
}

void GameData::addQuestFailureNum(int id) {
    countOne(sd.questData[id], &QuestSaveData::failureNum);
}

void GameData::addQuestChallengeNum(int id) {
    countOne(sd.questData[id], &QuestSaveData::challengeNum);
}

int GameData::getQuestSuccessPer(int base, int base_lv) const {
    // A level 3000 hero on a quest of level 1000 has an edge of 4, so a base of 60 becomes 64 here
    // and 56 in `getQuestDangerPer`.
    return neverCertain(base + levelEdge(getLv(), base_lv));
}

int GameData::getQuestDangerPer(int base, int base_lv) const {
    return neverCertain(base - levelEdge(getLv(), base_lv));
}

}  // namespace quib
