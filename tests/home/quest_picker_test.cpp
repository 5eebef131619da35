/*
 * Checks which quests can be drawn for the board in a given state of the record. `offers` draws
 * many times from a fresh picker and gathers the distinct ids, so a test compares whole sets
 * instead of single random results. Each test changes progress, phase flags, hero, items or past
 * results in the live record and asks again. The cards on the board are simulated by a set of ids,
 * without dealing any.
 */
#include "home/quests/quest_picker.h"

#include <gmock/gmock.h>

#include <set>

#include "home/home_game.h"
#include "home/quest_rows.h"

namespace quib {
namespace {

using enum QuestDataLib::Para;
using Ids = std::set<int>;

/// Everything that many selections come up with.
Ids offers(Game& game, const Ids& on_board = {}) {
    const QuestPicker picker(game.data(), game.random, [&](int id) { return on_board.contains(id); });
    Ids ids;
    // With three equally likely quests, the chance of missing one in 200 draws is (2/3)^200,
    // practically nil, so a missing id means that the quest is barred.
    for (int i = 0; i < 200; ++i) ids.insert(picker.selectQuestData());
    return ids;
}

TEST(QuestPicker, OffersByAreaAndPhase) {
    HomeGame game{{},
                  withQuests({{1, {{AREA, 1}, {STARTAREA, 1}, {ENDAREA, 20}}},
                              {2, {{AREA, 2}, {STARTAREA, 1}, {ENDAREA, 20}}},
                              {3, {{STARTAREA, 1}, {ENDAREA, 2}}},
                              {4, {{WHEN, 1}}},
                              {5, {{WHEN, 2}}},
                              {6, {{WHEN, 3}}},
                              {7, {{WHEN, 4}}},
                              {8, {{WHEN, 5}}},
                              {9, {{ALLAREA, 1}, {AREA, 5}}}})};
    SaveData& sd = game.sd();
    // Quest 1's window of 1 to 20 also admits progress 0. At 100 neither window is open, and 101
    // is the first step of area 2, so quest 2 appears there. Quest 9 ignores its AREA of 5 because
    // ALLAREA is set.
    for (const auto& [sindo, wanted] : {std::pair{0, Ids{1, 4, 9}}, {20, {1, 4, 9}}, {100, {4, 9}}, {101, {2, 4, 9}}}) {
        sd.sindo = sindo;
        EXPECT_EQ(offers(game), wanted) << sindo;
    }
    sd.sindo = 500;
    // The flags pile up and the latest decides: with `kill_daimao` also set, WHEN 3 replaces WHEN
    // 2. Quest 8 with WHEN 5 is offered in none of these states.
    sd.kill_mao = true;
    EXPECT_EQ(offers(game), (Ids{3, 5, 9}));
    sd.kill_daimao = true;
    EXPECT_EQ(offers(game), (Ids{3, 6, 9}));
    sd.kill_velmo = true;
    EXPECT_EQ(offers(game), (Ids{3, 7, 9}));
}

TEST(QuestPicker, HeedsTheBoardTheHeroAndThePast) {
    HomeGame game{{},
                  withQuests({{1, {{MULTIPLE, 1}}},
                              {2, {{TYPE, 2}}},
                              {3, {{TYPE, 4}, {GETITEM, 2}, {GETITEMMAXNUM, 2}, {APPEARPROBABILITY, 0}}},
                              {4, {{BRAVEID, CharacterData::BRAVE2}}},
                              {5, {{QUESTID1, 1}, {SUCCESSNUM1, 1}, {QUESTID2, 2}, {FAILURENUM2, 1}}},
                              {6, {{APPEARPROBABILITY, 0}}}})};
    GameData& gd = game.data();
    // Quest 4 wants another hero, 5 wants results in the past and 6 has probability 0. Quest 3 has
    // that probability too, but its type and item cells bring it up all the same.
    EXPECT_EQ(offers(game), (Ids{1, 2, 3}));
    // Of the three, only quest 1 has MULTIPLE and may lie on the board twice.
    EXPECT_EQ(offers(game, {1, 2, 3}), (Ids{1}));
    for (const int id : {1, 2, 3}) gd.addQuestSuccessNum(id);
    gd.addItem(2);
    // Having been won removes quest 2 but not 1 or 3. One item 2 is still below quest 3's maximum
    // of 2, and the second one below reaches it.
    EXPECT_EQ(offers(game), (Ids{1, 3}));
    gd.addItem(2);
    // Together with the earlier win of quest 1, this loss fulfils both conditions of quest 5.
    gd.addQuestFailureNum(2);
    gd.getBraveData().ID = CharacterData::BRAVE2;
    EXPECT_EQ(offers(game), (Ids{1, 4, 5}));
}

TEST(QuestPicker, TheLockForcesItsBossAndHoldsProgressBack) {
    HomeGame game{[](SaveData& sd) { sd.questSindoLock = true; },
                  withQuests({{1, {{TYPE, 0}, {GETSINDO, 5}}},
                              {2, {{GETSINDO, 1}}},
                              {3, {}},
                              {4, {{TYPE, 3}, {APPEARPROBABILITY, 0}}}})};
    // The lock brings up the boss alone, despite its probability of 0.
    EXPECT_EQ(offers(game), Ids{4});
    // With the boss already on the board, quests 1 and 2 stay barred because they would add
    // progress, which leaves quest 3.
    EXPECT_EQ(offers(game, {4}), Ids{3});
    EXPECT_EQ(offers(game, {3, 4}), Ids{QuestPicker::NO_QUEST});
}

TEST(QuestPicker, ASecretBossNeedsEveryOneOfItsConditions) {
    using Flag = bool SaveData::*;
    const struct {
        int quest;
        int level;
        std::vector<Flag> flags;
    } bosses[]{
        {DAIMAO_QUEST,
         1'000'000,
         {&SaveData::kill_mao, &SaveData::daimao_killMao, &SaveData::daimao_killMaoByGirl, &SaveData::daimao_miniBattle,
          &SaveData::daimao_miniDungeon, &SaveData::daimao_miniCard, &SaveData::daimao_questComp}},
        {VELMO_QUEST, 3'000'000, {&SaveData::kill_daimao, &SaveData::velmo_killDaimao, &SaveData::velmo_questComp}}};
    for (const auto& [quest, level, flags] : bosses) {
        // A new game for each boss keeps the flags and wins of the previous one out. It uses the
        // packaged table, so other quests come up too and the checks ask only about the boss.
        HomeGame game;
        for (const Flag flag : flags) game.sd().*flag = true;
        setLevel(game.sd(), level - 1);
        EXPECT_FALSE(offers(game).contains(quest));
        setLevel(game.sd(), level);
        EXPECT_TRUE(offers(game).contains(quest));
        EXPECT_FALSE(offers(game, {quest}).contains(quest));
        for (const Flag flag : flags) {
            game.sd().*flag = false;
            EXPECT_FALSE(offers(game).contains(quest));
            // The flag is restored before the next is cleared, so exactly one condition is missing
            // each time.
            game.sd().*flag = true;
        }
        // A single win retires the boss for good, even with every condition met.
        game.data().addQuestSuccessNum(quest);
        EXPECT_FALSE(offers(game).contains(quest));
    }
}

}  // namespace
}  // namespace quib
