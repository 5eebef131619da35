#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/phrase.h"
#include "state/character_data.h"
#include "state/mode_records.h"

namespace quib {

/// Everything that the game keeps between runs. Every field, static ones too, is stored under its own name (see
/// save_format.cpp), so a field that the game no longer uses still stays.
struct SaveData {
    enum class UnlockFunction {
        MINIGAME1,
        MINIGAME2,
        MINIGAME3,
        SHOP,
        BRAVENEW,
        BRAVEBOX,
        RANKING,
        TAP_LUCKY,
        TAP_GOD,
        TIME_LUCKY,
        TIME_GOD,
        TIME_GODDESS,
        NEWBRAVE_GIRL,
        NEWBRAVE_PENGUIN,
        ABILITYLEARN_GIRL,
        ABILITYLEARN_PENGUIN
    };

    /// The achievements that earn a pass code, as indexes of `ango`, `angoJp` and `angoEn`.
    enum class PassCode { MAO = 0, DAIMAO = 1, VELMO = 2, TOWER = 4, CAVE = 5, PUB = 6 };

    /// The taps that gain more than a normal one, as indexes of `tap_lucky_unlock`.
    enum class Tap { LUCKY, GOD };

    /// The lengths that this version makes its arrays with. Use these as bounds: a load can change the statics below.
    struct Length {
        static constexpr int BRAVE_TYPES = 3;
        static constexpr int CARDS = 999;
        static constexpr int FUNCTIONS = 100;
        static constexpr int STORIES = 200;
        static constexpr int QUESTS = 500;
        static constexpr int BOSS_POINTS = 20;
        static constexpr int PARTY = 6;
        static constexpr int PASS_CODES = 12;
    };

    static inline int& BRAVE_TYPE_NUM = perWorld(Length::BRAVE_TYPES);
    static inline int& MINICARD_MAXHAVECARDNUM = perWorld(Length::CARDS);
    static inline int& UNLOCK_FUNCTION_MAX = perWorld(Length::FUNCTIONS);
    static inline int& UNLOCK_STORY_MAX = perWorld(Length::STORIES);
    /// The quest capacity without orbs.
    static inline int& QUESTMUM_DEFAULT = perWorld(20);
    static inline int& QUESTBOSSKILL_NUM = perWorld(Length::BOSS_POINTS);
    static inline int& MINID_PARTY_MAXNUM = perWorld(Length::PARTY);

    static inline bool& english = language::english;
    static inline std::string& playerName = perWorld(std::string());
    /// The pass codes. `GameData` fills them in from the settings before it loads the record.
    static inline Slots<std::string>& angoJp = perWorld(Slots<std::string>());
    static inline Slots<std::string>& angoEn = perWorld(Slots<std::string>());

    // Settings

    float volumeBgm = 1;
    float volumeSe = 1;
    /// 30 frames a second.
    bool liteMode = false;

    // Heroes

    /// The hero box. In a game that is being played it has at least one hero and no empty place.
    std::vector<std::shared_ptr<BraveData>> brave;
    int braveActiveIndex = 0;
    /// The last tick of the real-time HP recovery.
    DateTime braveHpTime = MyWork::now();
    /// Whether a type's ability is learned, at its `BraveID` - 1000.
    Slots<bool> braveMerit = Slots<bool>(Length::BRAVE_TYPES);
    int newplayNum = 0;

    // Money

    int gold = 0;
    /// The owned count of each `Orb`, and after them how often each of the shop's two services was bought.
    Slots<int> home_orb = Slots<int>(10);
    int gp = 0;
    int medal = 0;
    int loginDays = 0;

    // Progress and bosses

    int sindo = 0;
    /// Beaten in this run.
    bool kill_mao = false;
    bool kill_daimao = false;
    bool kill_velmo = false;
    /// Beaten in all runs.
    int kill_mao_num = 0;
    int kill_daimao_num = 0;
    int kill_velmo_num = 0;
    /// The conditions of the two secret bosses' quests.
    bool daimao_killMao = false;
    bool daimao_killMaoByGirl = false;
    bool daimao_miniBattle = false;
    bool daimao_miniDungeon = false;
    bool daimao_miniCard = false;
    bool daimao_questComp = false;
    bool velmo_killDaimao = false;
    bool velmo_questComp = false;
    bool lastBattle_firstHelp = false;

    // Unlocks, stories and rewards

    Slots<bool> unlock_function = Slots<bool>(Length::FUNCTIONS);
    /// The function's "new" mark has been seen.
    Slots<bool> unlock_function_new = Slots<bool>(Length::FUNCTIONS);
    Slots<bool> unlock_story = Slots<bool>(Length::STORIES);
    Slots<int> story_showNum = Slots<int>(Length::STORIES);
    Slots<bool> rankingMerit = Slots<bool>(10);
    /// The pass codes earned.
    Slots<bool> ango = Slots<bool>(Length::PASS_CODES);

    // Quests

    /// The start of the present quest interval.
    DateTime questTime = MyWork::now();
    int questNum = 0;
    /// The ids of the held cards, oldest first.
    std::vector<int> questHave;
    int questNumMax = QUESTMUM_DEFAULT;
    /// By quest id. A slot may be empty; `GameData::getQuestSuccessNum` and its like cope with that.
    Slots<std::optional<QuestSaveData>> questData = Slots<std::optional<QuestSaveData>>(Length::QUESTS);
    /// Progress is held at an unbeaten boss point.
    bool questSindoLock = false;
    Slots<bool> questBossKill = Slots<bool>(Length::BOSS_POINTS);

    // Special times and first helps

    /// By `Tap`.
    Slots<bool> tap_lucky_unlock = Slots<bool>(2);
    /// By `SpecialTimeType`.
    Slots<bool> specialtime_unlock = Slots<bool>(3);
    /// The day that `list_specialTime` was made for.
    std::string specialtime_makeToday;
    std::vector<SpecialTimeData> list_specialTime;
    Slots<bool> specialTime_firstHelp = Slots<bool>(5);
    bool firstHelp = false;

    // The tower

    /// The next visit starts a new run.
    bool minib_new = true;
    bool minib_firstHelp = false;
    std::shared_ptr<MiniBattleSaveData> minib_data;
    bool minib_clear = false;
    bool minib_clear50 = false;
    int minib_f = 1;

    // The cave

    bool minid_new = true;
    bool minid_firstHelp = false;
    std::shared_ptr<MiniDungeonSaveData> minid_data;
    int minid_clearNum = 0;
    bool minid_clear = false;
    bool minid_clear50 = false;
    int minid_f = 1;
    /// The present block of ten floors, as an index of `minid_f_order`.
    int minid_floor10Index = 0;
    int minid_onigiri = 3;
    /// The theme of each block of ten floors in this run.
    Slots<int> minid_f_order = Slots<int>(10);
    /// The run's rare monster and the floors that it is on.
    int minid_raremonid = 0;
    Slots<int> minid_raremonf = Slots<int>(10);
    /// The hero, then the monsters. Empty before the first run; none is null in a game that is being played.
    std::vector<std::shared_ptr<CharacterData>> minid_party;
    bool minid_gimmick_dark_on = false;
    /// Protection from this floor's poison, in percent.
    int minid_gimmick_poson_per = 0;
    int minid_enemyUp = 0;
    /// This floor's bonus to the recruit chance.
    int minid_nakamaPerUp = 0;
    std::vector<CaveItem> minid_items;

    // The pub

    bool minic_new = true;
    bool minic_firstHelp = false;
    std::shared_ptr<MiniCardSaveData> minic_data;
    bool minic_clear = false;
    bool minic_clear50 = false;
    int minic_f = 1;
    int minic_tip = 3;
    /// The collection is the first `minic_cardNum` ids of `minic_card`.
    int minic_cardNum = 0;
    Slots<int> minic_card = Slots<int>(Length::CARDS);

    // The ranking, and the older account services

    SimpleRankingData rankData;
    bool gold_ng = false;
    bool networkBan = false;
    std::string userID;
    std::string userPass;
    int bugreportListVer = -1;
    int infoListVer = -1;
    std::string limitTimeRankingNet;
    std::string loginBonusTime;
    std::string infoLimitTime;
    std::string bugReportLimitTime;
    int netBattleWinNum = 0;
    int bugReport_report_userReportID_count = 0;
    bool firstHelpSumi = false;
    bool infoIcon_new = false;
    bool bugReport_reportBan = false;

    // The save guard

    /// A hero's level was changed outside the game.
    bool secret = false;
    Slots<int> luck = Slots<int>(30);

    void listFields(JsonFields& fields);
};

}  // namespace quib
