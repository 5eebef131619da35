/*
 * Plays matches, draws and repairs of one pub run with scripted dice and a save that can be
 * damaged at will. The fixture builds the run into the save, and the tests then change `sd` and
 * ask `run` for a match, a card or a repair. Because `sd` refers to the save inside `game`, what a
 * test writes there is what `run` works on.
 */
#include "minigames/pub/pub_run.h"

#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <set>

#include "support/game.h"

namespace quib {
namespace {

using Para = MiniCardDataLib::Para;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PubRunTest : public testing::Test {
protected:
    PubRunTest() { run.makeGameData(); }

    Game game{savedWith()};
    SaveData& sd = game.data().sd;
    PubRun run{game.data(), game.random};
};

TEST_F(PubRunTest, DecksGrowAndMixTheTiers) {
    const std::map<int, std::vector<int>> expected{
        {1, {10}},
        {10, {28}},
        {11, {24, 6}},
        {20, {38, 10}},
        {21, {25, 1, 24}},
        {31, {19, 16, 11, 4}},
        {50, {16, 13, 1, 9, 11}},
        {70, {11, 10, 8, 1, 6, 6, 8}},
        {100, {8, 7, 7, 6, 6, 4, 4, 4, 4}},
    };
    for (const auto& [f, tiers] : expected) {
        sd.minic_f = f;
        std::vector<int> counts(tiers.size());
        // Each tier spans ten values of APPEARF: 10 to 19 count at index 0, 20 to 29 at index 1.
        // `at` throws for a card of a tier that the row does not list, such as one of 30 in match
        // 11.
        for (int id : run.makeMatch().deck_enemy) ++counts.at(run.lib_c.get(id, Para::APPEARF) / 10 - 1);
        EXPECT_EQ(counts, tiers) << "match " << f;
    }
    for (int f : {50, 70, 100}) EXPECT_EQ(sd.minic_data->enemyAI[f - 1], PubAI::KING);
    EXPECT_FALSE(run.makeGameData()) << "a run is built once";
}

TEST_F(PubRunTest, ADeckIsFiftyDifferentEntriesOfALargerCollection) {
    sd.minic_cardNum = 0;
    for (int id : run.lib_c.ids()) game.data().addMiniCardCard(id);
    const std::vector<int> deck = run.makeMatch().deck_brave;
    EXPECT_EQ(deck.size(), 50u);
    EXPECT_EQ(std::set(deck.begin(), deck.end()).size(), 50u);
}

TEST_F(PubRunTest, TheMachineRollsFromTheRarestDownAndThenUntilACardAccepts) {
    const auto rarityAfter = [&](std::deque<int> rolls) {
        game.random.rolls = std::move(rolls);
        return run.lib_c.get(run.gacha(), Para::RARE);
    };
    // A roll has to be below its rarity's limit, and a miss passes on to the next rarity down: 1
    // misses 6, 10 misses 5, and 19 gives 4 where 20 would miss.
    EXPECT_EQ(rarityAfter({0}), 6);
    EXPECT_EQ(rarityAfter({1, 10, 19}), 4);
    EXPECT_EQ(rarityAfter({1, 10, 20, 25, 29}), 2);
    EXPECT_EQ(rarityAfter({1, 10, 20, 25, 30, 40}), 1);

    // After the sixth roll they go in pairs, one to pick a card and one for its acceptance: 0, 99
    // is turned down and 1, 0 returns card 12.
    game.random.rolls = {99, 99, 99, 99, 99, 0, /* the first refuses */ 0, 99, /* the second accepts */ 1, 0};
    EXPECT_EQ(run.gacha(), 12);
}

TEST_F(PubRunTest, ATableThatCouldNeverFinishADrawIsAnErrorThatNamesIt) {
    world().resources.addText("data/pub_card", "11\ta\ta\t-\t10\t0\t1\t1\t1\t0\t0\t0\n");
    PubRun poor(game.data(), game.random);
    EXPECT_THAT([&] { poor.gacha(); }, ThrowsMessage<std::runtime_error>(HasSubstr("data/pub_card")));
    sd.minic_new = true;
    EXPECT_THAT([&] { poor.makeGameData(); }, ThrowsMessage<std::runtime_error>(HasSubstr("data/pub_card")));
}

TEST_F(PubRunTest, OnlyTheUnsoundPiecesOfASavedRunAreRebuilt) {
    const MiniCardSaveData before = *sd.minic_data;
    sd.minic_f = 30;
    sd.minic_tip = 77;
    sd.minic_data->enemyDeck[4][3] = 9999;
    sd.minic_data->enemyDeck[5].resize(2);
    sd.minic_data->enemyDeckCardNum[6] = INT_MAX;
    game.data().addMiniCardCard(-4);
    game.data().addMiniCardCard(54);
    game.log.clear();

    EXPECT_TRUE(run.makeGameData());
    EXPECT_EQ(game.log.size(), 2u);
    EXPECT_EQ(sd.minic_data->enemyDeck[7], before.enemyDeck[7]);
    EXPECT_EQ(sd.minic_data->enemyDeckCardNum, before.enemyDeckCardNum);
    // The ten starting cards hold indexes 0 to 9. Dropping -4 moves 54 down to index 10, which
    // makes eleven cards, while 30 and 77 are in range and stay.
    EXPECT_THAT((std::array{sd.minic_f, sd.minic_tip, sd.minic_cardNum, sd.minic_card[10]}),
                ElementsAre(30, 77, 11, 54));
    EXPECT_FALSE(run.makeGameData());

    sd.minic_data.reset();
    sd.minic_card = {};
    sd.minic_f = sd.minic_tip = sd.minic_cardNum = INT_MAX;
    EXPECT_TRUE(run.makeGameData());
    EXPECT_THAT((std::array{sd.minic_f, sd.minic_tip, sd.minic_cardNum}), ElementsAre(100, 999, 10));
    EXPECT_EQ(run.makeMatch().deck_enemy.size(), 50u);
}

}  // namespace
}  // namespace quib
