/*
 * Chooses the quest to offer next from the quest table, the hero's progress and the cards on the
 * board. selectQuestData narrows the table once by area, then draws at random and puts each draw
 * through the remaining tests until one passes. The secret bosses have their own rolls inside that
 * loop, and an unbeaten boss on the road takes the place of the draw. The attempts are limited, so
 * the result can be NO_QUEST and callers have to check for it.
 */
#include "home/quests/quest_picker.h"

#include <algorithm>

#include "state/safe_math.h"

namespace quib {
namespace {

using Type2 = QuestDataLib::Type2;

// Without a limit the loop would never end when no eligible quest can pass the tests.
constexpr int TRIES = 500;
/// Percentages.
constexpr int PROGRESS_PREFERENCE = 30;
constexpr int SECRET_TEST_CHANCE = 50;
constexpr int ITEM_QUEST_BONUS = 35;

constexpr int DAIMAO_LEVEL = 1'000'000;
constexpr int VELMO_LEVEL = 3'000'000;

}  // namespace

// One win in each quest of the range is enough, in whatever order they came.
bool hasWonVelmoConditions(const GameData& gd) {
    for (int id = VELMO_FIRST_CONDITION; id <= VELMO_LAST_CONDITION; ++id) {
        if (gd.getQuestSuccessNum(id) <= 0) return false;
    }
    return true;
}

int QuestPicker::selectQuestData(bool goddess) const {
    const Eligible eligible = findEligible(goddess);
    if (eligible.all.empty()) return NO_QUEST;
    // At the highest sindo the preference is off, though progress quests can still come from the
    // general draw.
    const bool prefers_progress = gd.getSindo() < GameData::MAXSINDO && !eligible.progress.empty();
    // The boss that bars the road comes before anything else, unless its card is waiting already.
    int forced = gd.isQuestSindoLock() ? findUnbeatenBoss(eligible.all) : NO_QUEST;

    for (int attempt = 0; attempt < TRIES; ++attempt) {
        int id = anyOf(eligible.all);
        // Progress quests are in the full list too, so their share is above 30 percent. If they
        // are 10 of 40, it is 0.3 + 0.7 * 0.25 = 47.5 percent.
        if (prefers_progress && random_.chance(PROGRESS_PREFERENCE)) id = anyOf(eligible.progress);

        // Half of the attempts end at this roll and half of the rest at the next, so about 125 of
        // the 500 reach the ordinary quests. A boss that isn't due costs just the attempt.
        if (random_.chance(SECRET_TEST_CHANCE)) {
            if (isDaimaoDue()) return DAIMAO_QUEST;
            continue;
        }
        if (random_.chance(SECRET_TEST_CHANCE)) {
            if (isVelmoDue()) return VELMO_QUEST;
            continue;
        }

        if (forced != NO_QUEST) id = forced;
        if (isSpent(id)) continue;
        if (isDuplicate(id)) {
            // The forced boss has a card on the board already, so the later attempts go back to
            // ordinary draws.
            forced = NO_QUEST;
            continue;
        }
        // A forced boss skips only the appearance roll; hero type, item cap, phase and
        // prerequisites can still hold it back.
        if (suitsHero(id) && (id == forced || rollAppearance(id)) && isInPhase(id) && meetsPrerequisites(id)) return id;
    }
    return NO_QUEST;
}

// Draws evenly from the BONUS quests of the whole table, without regard to area, phase or the
// cards already out.
int QuestPicker::selectBonusQuest() const {
    std::vector<int> bonuses;
    for (const int id : lib_q.ids()) {
        if (lib_q.as<Type2>(id, Para::TYPE2) == Type2::BONUS) bonuses.push_back(id);
    }
    return bonuses.empty() ? NO_QUEST : anyOf(bonuses);
}

QuestPicker::Eligible QuestPicker::findEligible(bool goddess) const {
    Eligible eligible;
    for (const int id : lib_q.ids()) {
        // ALLAREA quests get in even for the goddess, who otherwise takes only RARE ones. They
        // never join the progress list, and that list stays empty for her, which turns the
        // preference off.
        if (lib_q.get(id, Para::ALLAREA) != 0) {
            eligible.all.push_back(id);
        } else if (isInArea(id) && (!goddess || lib_q.as<Type2>(id, Para::TYPE2) == Type2::RARE)) {
            eligible.all.push_back(id);
            if (!goddess && typeOf(id) == Type::PROGRESS) eligible.progress.push_back(id);
        }
    }
    return eligible;
}

bool QuestPicker::isInArea(int id) const {
    const int area = lib_q.get(id, Para::AREA);
    const int start = lib_q.get(id, Para::STARTAREA);
    const int end = lib_q.get(id, Para::ENDAREA);
    if (area == 0 && (gd.sd.kill_mao || (start == 0 && end == 0))) return true;
    // Turns the total into points within the quest's area. If an area were 100 points long, 130
    // points would be 30 within area 2. A hero with 0 points counts as having 1, so quests that
    // start at 1 are open from the beginning.
    const int within_area = safeSub(gd.getSindo() == 0 ? 1 : gd.getSindo(), (area - 1) * GameData::AREASINDO);
    return start <= within_area && within_area <= end;
}

int QuestPicker::findUnbeatenBoss(const std::vector<int>& ids) const {
    // With several unbeaten bosses, the first in the table's order is taken.
    const auto boss =
        std::ranges::find_if(ids, [&](int id) { return QuestDataLib::guardsRoad(typeOf(id)) && !isWon(id); });
    return boss == ids.end() ? NO_QUEST : *boss;
}

bool QuestPicker::isDaimaoDue() const {
    const SaveData& sd = gd.sd;
    // The flag that Quest::completeChain sets or a recorded win of the condition quest will do.
    // The last two tests stop the boss from coming again once beaten, or while its card is out.
    return gd.getLv() >= DAIMAO_LEVEL && sd.kill_mao && sd.daimao_killMao && sd.daimao_killMaoByGirl &&
           sd.daimao_miniBattle && sd.daimao_miniDungeon && sd.daimao_miniCard &&
           (sd.daimao_questComp || isWon(DAIMAO_CONDITION)) && !isWon(DAIMAO_QUEST) && !isSameQuest(DAIMAO_QUEST);
}

bool QuestPicker::isVelmoDue() const {
    const SaveData& sd = gd.sd;
    return gd.getLv() >= VELMO_LEVEL && sd.kill_daimao && sd.velmo_killDaimao &&
           (sd.velmo_questComp || hasWonVelmoConditions(gd)) && !isWon(VELMO_QUEST) && !isSameQuest(VELMO_QUEST);
}

/// A one-time quest that has been won, or one whose progress the lock holds back.
bool QuestPicker::isSpent(int id) const {
    const Type type = typeOf(id);
    // These two types can be won repeatedly. While the road is locked, only those that give no
    // sindo stay open.
    if (type == Type::PROGRESS || type == Type::LEVEL)
        return gd.isQuestSindoLock() && lib_q.get(id, Para::GETSINDO) > 0;
    // ITEM quests repeat as well, and are limited by the cap in suitsHero instead.
    return type != Type::ITEM && isWon(id);
}

bool QuestPicker::isDuplicate(int id) const {
    return lib_q.get(id, Para::MULTIPLE) == 0 && isSameQuest(id);
}

/// The hero is of the right type, and has room for the quest's item.
bool QuestPicker::suitsHero(int id) const {
    const int item = lib_q.get(id, Para::GETITEM);
    const int cap = lib_q.get(id, Para::GETITEMMAXNUM);
    // A cap of 0 means no limit; with a cap of 3, the quest stops coming once the hero has three.
    if (item > 0 && cap > 0 && gd.getItemNum(item) >= cap) return false;
    const int type = lib_q.get(id, Para::BRAVEID);
    return type <= 0 || type == gd.getBraveData().ID;
}

bool QuestPicker::rollAppearance(int id) const {
    // An item quest listed at 20 percent rolls at 55.
    return random_.chance(lib_q.get(id, Para::APPEARPROBABILITY) +
                          (lib_q.get(id, Para::GETITEM) > 0 ? ITEM_QUEST_BONUS : 0));
}

bool QuestPicker::isInPhase(int id) const {
    using When = QuestDataLib::When;
    const SaveData& sd = gd.sd;
    // The two middle phases close when the next boss falls, while AFTER_VELMO stays open for good.
    switch (lib_q.as<When>(id, Para::WHEN)) {
        case When::BEFORE_MAO: return !sd.kill_mao;
        case When::AFTER_MAO: return sd.kill_mao && !sd.kill_daimao;
        case When::AFTER_DAIMAO: return sd.kill_daimao && !sd.kill_velmo;
        case When::AFTER_VELMO: return sd.kill_velmo;
        case When::NEVER: return false;
        default: return true;
    }
}

bool QuestPicker::meetsPrerequisites(int id) const {
    const auto meets = [&](Para quest, Para success, Para challenge, Para failure) {
        return isQuestJokenOK(lib_q.get(id, quest), lib_q.get(id, success), lib_q.get(id, challenge),
                              lib_q.get(id, failure));
    };
    // Both conditions have to hold, and one left at quest 0 counts as met.
    return meets(Para::QUESTID1, Para::SUCCESSNUM1, Para::CHALLEMGENUM1, Para::FAILURENUM1) &&
           meets(Para::QUESTID2, Para::SUCCESSNUM2, Para::CHALLEMGENUM2, Para::FAILURENUM2);
}

bool QuestPicker::isQuestJokenOK(int id, int success, int challenge, int failure) const {
    // Each number is a minimum: 2 wins, 5 challenges and 0 failures ask for at least two wins in
    // at least five tries.
    return id == 0 || (gd.getQuestSuccessNum(id) >= success && gd.getQuestChallengeNum(id) >= challenge &&
                       gd.getQuestFailureNum(id) >= failure);
}

}  // namespace quib
