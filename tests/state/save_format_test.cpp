/*
 * Holds the JSON form of SaveData to fixed expectations in both directions. The tests compare a
 * fresh record member by member, send a hand-written record through read and ToJson, and try
 * missing, null, non-finite and badly encoded values. The last two cover the pieces beside the
 * mapper: Slots, whose writes can grow it, and Json, which reads single values out of an answer.
 * Most tests create a StateGame first, so that the game state exists while records are built.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "state/json.h"
#include "state/state_game.h"

namespace quib {
namespace {

using nlohmann::json;
using Mapper = Json::JsonMapper;

// Goes through a vector of json values, so the result is a JSON array: filled(3, false) is
// [false,false,false].
json filled(int length, const json& value) {
    return std::vector<json>(length, value);
}

// Renaming, adding or dropping a member of SaveData, or changing its default, fails here until the
// table is changed with it.
TEST(SaveFormat, FreshRecordHasExactlyTheseMembers) {
    StateGame game;
    const std::vector<std::pair<json, std::string>> members_by_default = {
        {3, "BRAVE_TYPE_NUM minid_onigiri minic_tip"},
        {999, "MINICARD_MAXHAVECARDNUM"},
        {100, "UNLOCK_FUNCTION_MAX"},
        {200, "UNLOCK_STORY_MAX"},
        {20, "QUESTMUM_DEFAULT QUESTBOSSKILL_NUM questNumMax"},
        {6, "MINID_PARTY_MAXNUM"},
        {false,
         "english liteMode kill_mao kill_daimao kill_velmo daimao_killMao daimao_killMaoByGirl daimao_miniBattle "
         "daimao_miniDungeon daimao_miniCard daimao_questComp velmo_killDaimao velmo_questComp lastBattle_firstHelp "
         "questSindoLock firstHelp minib_firstHelp minib_clear minib_clear50 minid_firstHelp minid_clear minid_clear50 "
         "minid_gimmick_dark_on minic_firstHelp minic_clear minic_clear50 gold_ng networkBan firstHelpSumi "
         "infoIcon_new bugReport_reportBan secret"},
        {"",
         "playerName specialtime_makeToday userID userPass limitTimeRankingNet loginBonusTime infoLimitTime "
         "bugReportLimitTime"},
        {1.0, "volumeBgm volumeSe"},
        {nullptr, "brave minib_data minid_data minid_party minid_items minic_data"},
        {0,
         "braveActiveIndex newplayNum gold gp medal loginDays sindo kill_mao_num kill_daimao_num kill_velmo_num "
         "questNum minid_clearNum minid_floor10Index minid_raremonid minid_gimmick_poson_per minid_enemyUp "
         "minid_nakamaPerUp minic_cardNum netBattleWinNum bugReport_report_userReportID_count"},
        {filled(3, false), "braveMerit specialtime_unlock"},
        {filled(10, 0), "home_orb minid_f_order minid_raremonf"},
        {filled(100, false), "unlock_function unlock_function_new"},
        {filled(200, false), "unlock_story"},
        {filled(200, 0), "story_showNum"},
        {filled(10, false), "rankingMerit"},
        {filled(12, false), "ango"},
        {json::array(), "questHave list_specialTime"},
        {filled(500, nullptr), "questData"},
        {filled(20, false), "questBossKill"},
        {filled(2, false), "tap_lucky_unlock"},
        {filled(5, false), "specialTime_firstHelp"},
        {true, "minib_new minid_new minic_new"},
        {1, "minib_f minid_f minic_f"},
        {filled(999, 0), "minic_card"},
        {-1, "bugreportListVer infoListVer"},
        {filled(30, 0), "luck"},
        {"01/05/2026 09:00:00", "braveHpTime questTime"},
        {settings.passCodesJp, "angoJp"},
        {settings.passCodesEn, "angoEn"},
    };
    json expected;
    // Each string lists the members that share one default, split at white space, so the blank at
    // the end of a wrapped literal keeps two names apart. The first assignment by name turns the
    // null expected into an object.
    for (const auto& [value, names] : members_by_default) {
        std::istringstream words(names);
        for (std::string name; words >> name;) expected[name] = value;
    }
    expected["rankData"] = json::parse(R"({
        "userName": "", "userID": "", "userPass": "", "networkBan": false, "limit_lastday": "",
        "limit_hour": "01/01/0001 00:00:00", "groupID": ["quib"], "rankingID": ["quib_main"],
        "rankingPass": ["9e1f35b72ad04c8e6b13f9a2705d8ce4b61a3f07"],
        "rankData": [{"rank": -1, "lastRank": -1, "entryNum": 0, "score": 0, "lastScore": 0, "rankingdata": "",
                      "rankingdataMy": "", "error": false, "limit_lastday": ""}]})");

    // This is a static member that is still written with each record, so a value set elsewhere in
    // the process would show up in a fresh one.
    SaveData::english = false;
    // The diff is an empty array only if both sides are equal, so a surplus member fails as well
    // as a missing one. On failure it prints just the members that differ.
    EXPECT_EQ(json::diff(expected, json::parse(Mapper::ToJson(SaveData()))), json::array());
}

// The members stand in another order than a fixed layout would give, and lists hold nulls and
// lengths other than the defaults. Reading must go by name and keep each length and null as it
// came.
TEST(SaveFormat, NestedRecordsOfAnotherProgramComeBackUnchanged) {
    StateGame game;
    // In this raw string the backslashes belong to the JSON, so nameMemo holds quotes, a kana, a
    // backslash, a line feed and an emoji.
    const json fighter = json::parse(R"({
        "minid_guts": true, "minid_same": 2, "minid_onigiriPer": 5, "minid_boss": true, "minid_pos": {"y": 4, "x": 3},
        "paraUp": [0.0, 0.25], "ID": 1001, "nameMemo4": "d", "nameMemo3": "c", "nameMemo2": "b",
        "nameMemo": "\"あ\"\\\n😀", "name": "女勇者", "para": [7, 1, 2], "PARAMAX": 20, "PARA_VALUE_MAX": 9999999})");
    json foreign = json::parse(R"({
        "brave": [null, {"items": [{"num": 2, "ID": 5}], "braveImgStep": 3, "ID": 1001, "name": "x", "lv": 7}],
        "questData": [null, {"challengeNum": 3, "failureNum": 2, "successNum": 1, "NUMMAX": 3}],
        "list_specialTime": [{"hour": 13, "type": 2, "end": true, "now": true, "time": "12/31/2025 13:00:00"}],
        "minid_items": [1, 4],
        "minib_data": {"monsterF": [11], "monsterMimicF": [true], "boxF": [false, true],
                       "monsterD": [null, {"te_type": [0, 2], "te": [7, 5]}, {"te_type": null, "te": null}]},
        "minic_data": {"enemyDeck": [[11, 12], [13]], "enemyDeckCardNum": [2, 1], "enemyAI": [3, 0]},
        "minid_data": {"floor": 12, "floorID": 30, "map": [[0, 1], [1, 0]], "map_poison": [[1]], "map_enemy": null,
                       "map_object": [[4]], "mapW": 2, "mapH": 3, "bravePos": null, "mapType": 9, "dark": true,
                       "monsterUp": 1, "monsterRecover": true, "monsterAppear": true, "monsterAppear_count": 6,
                       "blueStatue": 2}})");
    // The same fighter is read by three routes: inside a brave, in the party list and among the
    // enemies of the floor.
    foreign["brave"][1]["cData"] = fighter;
    foreign["minid_party"] = foreign["minid_data"]["enemys"] = json::array({fighter});

    const auto sd = Mapper::read<SaveData>(foreign.dump(-1, ' ', true));
    // A round trip alone would also pass if x and y, or month and day, were swapped both ways.
    // These checks pin the meaning in memory: y comes first in the text, yet x is 3, and te number
    // 7 is ESCAPE.
    EXPECT_EQ(sd.brave[1]->cData->minid_pos, MyWork::TilePos(3, 4));
    EXPECT_EQ(sd.list_specialTime[0].time, DateTime({.year = 2025, .month = 12, .day = 31, .hour = 13}));
    EXPECT_EQ(sd.minib_data->monsterD[1]->te[0], TowerTe::ESCAPE);
    EXPECT_EQ(sd.minic_data->enemyAI[0], PubAI::WEAK);

    const json ours = json::parse(Mapper::ToJson(sd));
    // Walks only the members given above; the others are written with their defaults and not
    // compared. A member that was lost makes at throw.
    for (const auto& [name, value] : foreign.items()) EXPECT_EQ(ours.at(name), value) << name;
}

// The gold inside the unknown member must not reach the real one, which stays 9. A null rankData
// keeps its default group, and the whole number 0 is accepted for a float.
TEST(SaveFormat, MissingMembersKeepTheirDefaultsAndUnknownOnesAreSkipped) {
    StateGame game;
    const auto sd = Mapper::read<SaveData>(
        R"({"gone": {"gold": "x"}, "gold": 9, "volumeSe": 0, "userID": null, "rankData": null, "luck": null})");
    EXPECT_EQ(sd.gold, 9);
    EXPECT_EQ(sd.volumeSe, 0);
    EXPECT_EQ(sd.minic_tip, 3);
    EXPECT_EQ(sd.rankData.groupID[0], "quib");
    EXPECT_EQ(sd.luck[3], 0);
}

TEST(SaveFormat, FloatsAreWrittenAsDoublesAndReadBackExactly) {
    StateGame game;
    SaveData sd;
    sd.volumeBgm = 0.3f;
    const std::string text = Mapper::ToJson(sd);
    // Widening 0.3f to double gives 0.30000001192092896, and narrowing that returns the same
    // float. A whole value keeps its ".0".
    EXPECT_THAT(text, testing::HasSubstr(R"("volumeBgm":0.30000001192092896,"volumeSe":1.0,)"));
    EXPECT_EQ(Mapper::read<SaveData>(text).volumeBgm, 0.3f);
}

TEST(SaveFormat, NothingInMemoryMakesARecordUnreadable) {
    StateGame game;
    SaveData sd;
    sd.volumeBgm = std::numeric_limits<float>::quiet_NaN();
    // The length is given because the text contains a zero byte, which would otherwise end it. E3
    // 81 is a three-byte character cut short; it comes back as one U+FFFD, which takes three
    // bytes, so 5 bytes become 6.
    sd.rankData.userName = std::string("a\xE3\x81\0b", 5);
    const auto back = Mapper::read<SaveData>(MyWork::trimSuper(Mapper::ToJson(sd)));
    EXPECT_EQ(back.rankData.userName, std::string("a\uFFFD\0b", 6));
}

TEST(Slots, AShortArrayGrowsOnWritingOnly) {
    Slots<int> slots{4, 5};
    EXPECT_EQ(slots[Orb::CLOCK], 0);
    // Reading past the end gave 0 without adding an element.
    EXPECT_EQ(slots.size(), 2);

    // The source lies in the same array that must grow for the write, and its 5 has to survive
    // that.
    slots[900] = slots[1];
    EXPECT_EQ(slots[900], 5);
    // Writes to a negative index or to the largest int are dropped, so the size stays at 900 + 1.
    for (int bad : {-1, std::numeric_limits<int>::max()}) {
        slots[bad] = 7;
        EXPECT_EQ(slots[bad], 0);
    }
    EXPECT_EQ(slots.size(), 901);
}

// big is 2 to the power of 32, too large for an int. getFloat takes it but refuses -12, the digits
// in quotes and 1.5, so callers cannot swap the getters freely.
TEST(JsonAnswer, ReadsNumbersAndTextsAsEitherAndRefusesTheRest) {
    const Json answer(R"({"n": -12, "digits": "12", "word": " hi", "big": 4294967296, "real": 1.5, "none": null})");
    EXPECT_EQ(answer.getInt("n"), -12);
    EXPECT_EQ(answer.getInt("digits"), 12);
    EXPECT_EQ(answer.getStr("n"), "-12");
    EXPECT_EQ(answer.getStr("word"), " hi");
    EXPECT_EQ(answer.getFloat("big"), 4294967296.0f);
    for (const char* key : {"word", "big", "real", "none", "absent"}) EXPECT_ANY_THROW(answer.getInt(key)) << key;
    for (const char* key : {"big", "real", "none", "absent"}) EXPECT_ANY_THROW(answer.getStr(key)) << key;
    for (const char* key : {"n", "digits", "real"}) EXPECT_ANY_THROW(answer.getFloat(key)) << key;
    // Valid JSON is not enough: the array [1] throws too, as the top level must be an object.
    for (const char* text : {"", "<html>", "[1]"}) EXPECT_ANY_THROW(Json{text}) << text;
}

}  // namespace
}  // namespace quib
