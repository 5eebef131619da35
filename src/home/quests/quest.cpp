/*
 * Builds one offer of a quest from the quest table and the hero's state, then plays it out. The
 * constructor fixes the rewards, while makeResult works the odds out afresh, rolls, and on a win
 * pays before it looks at the boss chains. The road lock comes after the payment, because it
 * depends on the points the hero then has, and the save comes last so that it covers all of these
 * changes.
 */
#include "home/quests/quest.h"

#include "engine/error.h"
#include "home/quests/quest_picker.h"
#include "state/safe_math.h"

namespace quib {

using Para = QuestDataLib::Para;

Quest::Quest(GameData& gd, int id)
    : ID(id),
      type(gd.lib_q.as<QuestDataLib::Type>(id, Para::TYPE)),
      sindo(gd.lib_q.get(id, Para::GETSINDO)),
      itemID(gd.lib_q.get(id, Para::GETITEM)) {
    // A sword value of 2 and a merit of 1 make the factor 4, so 5 levels become 20.
    const float factor = static_cast<float>(getOrbValue(Orb::SWORD, gd.sd)) + 1 + gd.getRankingMerit_QuestUpLevel();
    lv = truncToInt(static_cast<float>(GameData::getQuestGetLv(gd.lib_q.get(id, Para::GETLEVEL))) * factor);
    upSuccessAndDanger(gd);
    if (itemID > 0 && !gd.lib_item.has(itemID)) {
        logLine("quest {} pays the item {}, which {} lacks", id, itemID, gd.lib_item.path());
        // With 0, pay and the card's markers treat the quest as one without an item.
        itemID = 0;
    }
}

void Quest::upSuccessAndDanger(GameData& gd) {
    const int needed = gd.lib_q.get(ID, Para::NEEDLEVEL);
    successPer = gd.getQuestSuccessPer(safeAdd(gd.lib_q.get(ID, Para::SUCCESS), getOrbValue(Orb::ROD, gd.sd)), needed);
    dangerousPer = gd.getQuestDangerPer(gd.lib_q.get(ID, Para::DANGER), needed);
}

QuestOutcome Quest::makeResult(GameData& gd, Random& random) {
    gd.addQuestChallengeNum(ID);
    upSuccessAndDanger(gd);
    QuestOutcome outcome{.success = random.chance(successPer + gd.getMeritQuest())};
    if (outcome.success) {
        gd.addQuestSuccessNum(ID);
        pay(gd);
        outcome.completedChain = completeChain(gd);
    } else {
        gd.addQuestFailureNum(ID);
    }
    outcome.locked = SindoQuestLock(gd);
    gd.save();
    return outcome;
}

void Quest::pay(GameData& gd) const {
    if (QuestDataLib::guardsRoad(type)) {
        if (type != QuestDataLib::Type::MAO) gd.setQuestSindoUnlock();
        // Uses the points from before addSindo below, so the kill belongs to the place where the
        // boss stood.
        gd.setQuestBossKill(gd.getSindo());
    }
    if (lv > 0) gd.addLv(lv);
    if (sindo > 0) gd.addSindo(sindo);
    if (itemID > 0) gd.addItem(itemID);
}

BattleMode Quest::completeChain(GameData& gd) const {
    SaveData& sd = gd.sd;
    if (ID == DAIMAO_CONDITION && !sd.daimao_questComp) {
        sd.daimao_questComp = true;
        return BattleMode::DAIMAO;
    }
    // makeResult has called addQuestSuccessNum by now, so this very win can be the one that
    // completes the chain.
    if (ID >= VELMO_FIRST_CONDITION && ID <= VELMO_LAST_CONDITION && !sd.velmo_questComp && hasWonVelmoConditions(gd)) {
        sd.velmo_questComp = true;
        return BattleMode::VELMO;
    }
    return BattleMode::NONE;
}

/// Boss points are multiples of ten and no quest pays that much, so dropping the last digit goes back to the boss.
bool Quest::SindoQuestLock(GameData& gd) {
    if (gd.isQuestBossKillSindoOK(gd.getSindo())) return false;
    gd.setQuestSindoLock();
    // Integer division drops the last digit: 43 becomes 40, and 40 stays.
    gd.setSindo(gd.getSindo() / 10 * 10);
    return true;
}

}  // namespace quib
