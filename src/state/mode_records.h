#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "foundation/settings.h"
#include "state/character_data.h"
#include "state/shared_enums.h"
#include "state/slots.h"

// The records that the quests, the special times, the mini-games and the ranking keep inside `SaveData`.

namespace quib {

/// The floors of the tower and of the cave, and the rounds of the pub.
inline constexpr int MINIGAME_FLOORS = 100;

/// How often one quest was won, lost and played in this run.
struct QuestSaveData {
    static inline int& NUMMAX = perWorld(3);

    int successNum = 0;
    int failureNum = 0;
    int challengeNum = 0;

    bool operator==(const QuestSaveData&) const = default;
    void listFields(JsonFields& fields);
};

/// `SpecialTime::Ctr::SpecialTimeData`: one special time of the day's schedule.
struct SpecialTimeData {
    DateTime time;
    /// Its bar has been shown.
    bool now = false;
    /// It was played, or its hour is over.
    bool end = false;
    SpecialTimeType type = SpecialTimeType::LUCKY;
    int hour = -1;

    void listFields(JsonFields& fields);
};

/// A run of the tower. The per-floor arrays are indexed by floor - 1.
struct MiniBattleSaveData {
    static constexpr int MONSTER_SLOTS = 60;

    /// How one kind of monster fights in this run.
    struct MonsterData {
        /// The signs that it uses.
        std::vector<TowerTe> te_type;
        /// Its command sequence.
        std::vector<TowerTe> te;

        bool operator==(const MonsterData&) const = default;
        void listFields(JsonFields& fields);
    };

    Slots<int> monsterF = Slots<int>(MINIGAME_FLOORS);
    Slots<bool> monsterMimicF = Slots<bool>(MINIGAME_FLOORS);
    Slots<bool> boxF = Slots<bool>(MINIGAME_FLOORS);
    /// By monster id.
    Slots<std::optional<MonsterData>> monsterD = Slots<std::optional<MonsterData>>(MONSTER_SLOTS);

    void listFields(JsonFields& fields);
};

/// A run of the pub. The arrays are indexed by round - 1.
struct MiniCardSaveData {
    using AI = PubAI;

    /// Card ids; the first `enemyDeckCardNum` of a deck count.
    Slots<std::vector<int>> enemyDeck;
    Slots<int> enemyDeckCardNum = Slots<int>(MINIGAME_FLOORS);
    Slots<AI> enemyAI = Slots<AI>(MINIGAME_FLOORS);

    void listFields(JsonFields& fields);
};

/// The present floor of the cave. Its layers are indexed [x][y].
struct MiniDungeonSaveData {
    int floor = 0;
    /// The theme's row of the floor table.
    int floorID = 0;
    MyWork::Grid map;
    MyWork::Grid map_poison;
    MyWork::Grid map_enemy;
    /// None is null in a game that is being played.
    std::vector<std::shared_ptr<CharacterData>> enemys;
    MyWork::Grid map_object;
    int mapW = 0;
    int mapH = 0;
    std::optional<MyWork::TilePos> bravePos;
    CaveTheme mapType = CaveTheme::GRASSLAND;
    bool dark = false;
    int monsterUp = 0;
    bool monsterRecover = false;
    bool monsterAppear = false;
    int monsterAppear_count = 0;
    int blueStatue = 0;

    void listFields(JsonFields& fields);
};

/// The ranking account. Its four arrays are parallel, one place for each ranking; the game has only the first.
struct SimpleRankingData {
    /// What is known of one ranking.
    struct RankingData {
        /// -1 until a score is accepted.
        int rank = -1;
        int lastRank = -1;
        int entryNum = 0;
        int score = 0;
        int lastScore = 0;
        /// The top lines and the lines around the player, as last fetched.
        std::string rankingdata;
        std::string rankingdataMy;
        /// The last exchange failed.
        bool error = false;
        std::string limit_lastday;

        bool operator==(const RankingData&) const = default;
        void listFields(JsonFields& fields);
    };

    std::string userName;
    std::string userID;
    std::string userPass;
    bool networkBan = false;
    std::string limit_lastday;
    DateTime limit_hour;
    Slots<std::string> groupID{"quib"};
    Slots<std::string> rankingID{"quib_main"};
    Slots<std::string> rankingPass{settings.rankingPass};
    Slots<RankingData> rankData = Slots<RankingData>(1);

    void listFields(JsonFields& fields);
};

}  // namespace quib
