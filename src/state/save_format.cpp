// The stored form of the saved record. Each record lists its fields here once, for both reading and writing.

#include "state/json_fields.h"
#include "state/save_data.h"

// A member is named exactly as its field.
#define FIELD(name) fields.field(#name, name)
// As in `FIELD`, `#name` turns the member's name into its stored name, so renaming a member cuts
// it off from records written before. A static is one value for all instances, so reading it from
// one record changes it for all.
#define STATIC_FIELD(name) fields.staticField(#name, name)
#define NULLABLE_FIELD(name) fields.nullWhenEmpty(#name, name)

namespace quib {

// A new member has to be added here as well, or it is neither written nor read. Nested records
// list their own members in the functions below.
void SaveData::listFields(JsonFields& fields) {
    STATIC_FIELD(BRAVE_TYPE_NUM);
    STATIC_FIELD(MINICARD_MAXHAVECARDNUM);
    STATIC_FIELD(UNLOCK_FUNCTION_MAX);
    STATIC_FIELD(UNLOCK_STORY_MAX);
    STATIC_FIELD(QUESTMUM_DEFAULT);
    STATIC_FIELD(QUESTBOSSKILL_NUM);
    STATIC_FIELD(MINID_PARTY_MAXNUM);
    // This refers to `language::english` itself, so loading a record also sets the language.
    STATIC_FIELD(english);
    STATIC_FIELD(playerName);
    STATIC_FIELD(angoJp);
    STATIC_FIELD(angoEn);

    FIELD(volumeBgm);
    FIELD(volumeSe);
    FIELD(liteMode);

    NULLABLE_FIELD(brave);
    FIELD(braveActiveIndex);
    FIELD(braveHpTime);
    FIELD(braveMerit);
    FIELD(newplayNum);

    FIELD(gold);
    // Counts are stored by position: 0 to 6 follow `Orb`, 7 and 8 are the two services. An orb
    // inserted before the end would give old counts to the wrong kinds.
    FIELD(home_orb);
    FIELD(gp);
    FIELD(medal);
    FIELD(loginDays);

    FIELD(sindo);
    FIELD(kill_mao);
    FIELD(kill_daimao);
    FIELD(kill_velmo);
    FIELD(kill_mao_num);
    FIELD(kill_daimao_num);
    FIELD(kill_velmo_num);
    FIELD(daimao_killMao);
    FIELD(daimao_killMaoByGirl);
    FIELD(daimao_miniBattle);
    FIELD(daimao_miniDungeon);
    FIELD(daimao_miniCard);
    FIELD(daimao_questComp);
    FIELD(velmo_killDaimao);
    FIELD(velmo_questComp);
    FIELD(lastBattle_firstHelp);

    FIELD(unlock_function);
    FIELD(unlock_function_new);
    FIELD(unlock_story);
    FIELD(story_showNum);
    FIELD(rankingMerit);
    // `PassCode` values are positions here, and 3 is skipped: `TOWER` is at 4. Renumbering to
    // close the gap would move codes already earned.
    FIELD(ango);

    FIELD(questTime);
    FIELD(questNum);
    FIELD(questHave);
    FIELD(questNumMax);
    // The position is the quest id, so empty slots must keep their place; dropping one would shift
    // the results of later quests.
    FIELD(questData);
    FIELD(questSindoLock);
    FIELD(questBossKill);

    FIELD(tap_lucky_unlock);
    FIELD(specialtime_unlock);
    FIELD(specialtime_makeToday);
    // Belongs with `specialtime_makeToday`, the day it was made for; if only one of them were
    // stored, the list could pass for another day's.
    FIELD(list_specialTime);
    FIELD(specialTime_firstHelp);
    FIELD(firstHelp);

    FIELD(minib_new);
    FIELD(minib_firstHelp);
    FIELD(minib_data);
    FIELD(minib_clear);
    FIELD(minib_clear50);
    FIELD(minib_f);

    FIELD(minid_new);
    FIELD(minid_firstHelp);
    FIELD(minid_data);
    FIELD(minid_clearNum);
    FIELD(minid_clear);
    FIELD(minid_clear50);
    FIELD(minid_f);
    FIELD(minid_floor10Index);
    FIELD(minid_onigiri);
    FIELD(minid_f_order);
    FIELD(minid_raremonid);
    FIELD(minid_raremonf);
    NULLABLE_FIELD(minid_party);
    FIELD(minid_gimmick_dark_on);
    FIELD(minid_gimmick_poson_per);
    FIELD(minid_enemyUp);
    FIELD(minid_nakamaPerUp);
    // These are `CaveItem` values, and a load refuses any beyond `MUSHROOM`. An item added at the
    // end needs its `lastValue` moved too, or records that hold it are refused.
    NULLABLE_FIELD(minid_items);

    FIELD(minic_new);
    FIELD(minic_firstHelp);
    FIELD(minic_data);
    FIELD(minic_clear);
    FIELD(minic_clear50);
    FIELD(minic_f);
    FIELD(minic_tip);
    FIELD(minic_cardNum);
    // Read together with `minic_cardNum`: with a count of 3, indexes 0 to 2 are the collection and
    // the rest is not.
    FIELD(minic_card);

    FIELD(rankData);
    FIELD(gold_ng);
    FIELD(networkBan);
    // This, `userPass` and `networkBan` also appear in `SimpleRankingData`, whose own values lie
    // under `rankData`, so the equal names don't clash.
    FIELD(userID);
    FIELD(userPass);
    FIELD(bugreportListVer);
    FIELD(infoListVer);
    FIELD(limitTimeRankingNet);
    FIELD(loginBonusTime);
    FIELD(infoLimitTime);
    FIELD(bugReportLimitTime);
    FIELD(netBattleWinNum);
    FIELD(bugReport_report_userReportID_count);
    FIELD(firstHelpSumi);
    FIELD(infoIcon_new);
    FIELD(bugReport_reportBan);

    FIELD(secret);
    FIELD(luck);
}

void BraveData::listFields(JsonFields& fields) {
    FIELD(lv);
    FIELD(name);
    FIELD(cData);
    FIELD(ID);
    FIELD(braveImgStep);
    FIELD(items);
}

void CharacterData::listFields(JsonFields& fields) {
    STATIC_FIELD(PARA_VALUE_MAX);
    STATIC_FIELD(PARAMAX);
    FIELD(para);
    FIELD(name);
    FIELD(nameMemo);
    FIELD(nameMemo2);
    FIELD(nameMemo3);
    FIELD(nameMemo4);
    FIELD(ID);
    FIELD(paraUp);
    FIELD(minid_pos);
    FIELD(minid_boss);
    FIELD(minid_onigiriPer);
    FIELD(minid_same);
    FIELD(minid_guts);
}

void BattleItemData::listFields(JsonFields& fields) {
    FIELD(ID);
    FIELD(num);
}

void QuestSaveData::listFields(JsonFields& fields) {
    STATIC_FIELD(NUMMAX);
    FIELD(successNum);
    FIELD(failureNum);
    FIELD(challengeNum);
}

void SpecialTimeData::listFields(JsonFields& fields) {
    FIELD(time);
    FIELD(now);
    FIELD(end);
    FIELD(type);
    FIELD(hour);
}

void MiniBattleSaveData::listFields(JsonFields& fields) {
    FIELD(monsterF);
    FIELD(monsterMimicF);
    FIELD(boxF);
    FIELD(monsterD);
}

void MiniBattleSaveData::MonsterData::listFields(JsonFields& fields) {
    NULLABLE_FIELD(te_type);
    NULLABLE_FIELD(te);
}

void MiniCardSaveData::listFields(JsonFields& fields) {
    NULLABLE_FIELD(enemyDeck);
    FIELD(enemyDeckCardNum);
    FIELD(enemyAI);
}

void MiniDungeonSaveData::listFields(JsonFields& fields) {
    FIELD(floor);
    FIELD(floorID);
    NULLABLE_FIELD(map);
    NULLABLE_FIELD(map_poison);
    NULLABLE_FIELD(map_enemy);
    // Listed with `FIELD`, unlike the maps around it, so an empty list here does not take the
    // `nullWhenEmpty` path.
    FIELD(enemys);
    NULLABLE_FIELD(map_object);
    FIELD(mapW);
    FIELD(mapH);
    FIELD(bravePos);
    FIELD(mapType);
    FIELD(dark);
    FIELD(monsterUp);
    FIELD(monsterRecover);
    FIELD(monsterAppear);
    FIELD(monsterAppear_count);
    FIELD(blueStatue);
}

void SimpleRankingData::listFields(JsonFields& fields) {
    FIELD(userName);
    FIELD(userID);
    FIELD(userPass);
    FIELD(networkBan);
    FIELD(limit_lastday);
    FIELD(limit_hour);
    FIELD(groupID);
    FIELD(rankingID);
    FIELD(rankingPass);
    FIELD(rankData);
}

void SimpleRankingData::RankingData::listFields(JsonFields& fields) {
    FIELD(rank);
    FIELD(lastRank);
    FIELD(entryNum);
    FIELD(score);
    FIELD(lastScore);
    FIELD(rankingdata);
    FIELD(rankingdataMy);
    FIELD(error);
    // Separate from the `limit_lastday` of the enclosing `SimpleRankingData`, which that type
    // lists for itself.
    FIELD(limit_lastday);
}

}  // namespace quib
