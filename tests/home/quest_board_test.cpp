/*
 * Plays the quest board in a running game and checks what the cards do to the save, the hero and
 * the screen. Most tests start from an edited record, often with a small quest table from
 * `withQuests`, then set the next roll and tap a card through `HomePlayer`. Results are read from
 * the live record, from `saved()` for what has been stored, and from `look()` for what is
 * displayed. Time matters throughout: cards are dealt by the clock, and rewards appear some
 * seconds after they have been paid.
 */
#include <gmock/gmock.h>

#include "home/home_game.h"
#include "home/quest_rows.h"
#include "home/quests/quest_ctr.h"

namespace quib {
namespace {

using enum QuestDataLib::Para;
using testing::ElementsAre;
using testing::IsEmpty;

// Seconds between two dealt cards.
constexpr double INTERVAL = 180;
constexpr double YEAR = 365 * 24 * 3600;
// A roll succeeds when it is below the chance, so 0 wins at any chance above zero and 99 loses at
// any chance up to 99.
constexpr int WIN = 0;
constexpr int LOSS = 99;

auto holding(std::vector<int> quests) {
    // The ids are captured by value because the edit runs after this function has returned.
    return [quests](SaveData& sd) {
        unlockEverything(sd);
        hold(sd, quests);
    };
}

bool play(HomeGame& game, int quest, int roll) {
    // The roll must be in place before the tap. The result tells whether the card started, not
    // whether it won.
    game.random.rolls = {roll};
    return game.player.playCard(quest);
}

Node& cardNode(std::size_t index) {
    // Cards lie in the order of `questHave` at the start, and `at` throws for an index that has no
    // slot.
    return QuestCtr::find().cards().at(index)->node();
}

TEST(QuestBoard, DealsByTheClockAndCatchesUpUntilItIsFull) {
    // MULTIPLE lets the only quest be dealt again while its card is already on the board; without
    // it the count would stay at one.
    HomeGame game{{}, withQuests({{1, {{MULTIPLE, 1}}}})};
    // 178 seconds plus 1 is just short of the interval, and 2 more pass it.
    game.clock.advance(INTERVAL - 2);
    EXPECT_FALSE(game.seconds(1).offers("tap:1"));
    EXPECT_TRUE(game.seconds(2).offers("tap:1"));

    // The real-time check adds one to the intervals that were missed.
    game.away(5 * INTERVAL).frames(1);
    EXPECT_EQ(game.saved().questNum, 1 + 5 + 1);
    game.quit();
    game.clock.advance(3 * INTERVAL);
    game.start();
    game.untilScene(GameScene::LEVELUP).seconds(1);
    // The 7 cards from before survive the restart, and 540 seconds without the game running add 3
    // plus the one extra, which makes 11.
    EXPECT_EQ(QuestCtr::find().cards().size(), 7U + 3 + 1);
    // Forty years would bring millions of cards, but dealing stops at the limit of 20.
    EXPECT_TRUE(game.away(40 * YEAR).seconds(1).look().shows("20/20"));
}

TEST(QuestBoard, SurvivesUnknownIdsWildClocksAndAnEmptyOffer) {
    // The table holds quest 1 alone, so 77 and -4 are dropped on loading and logged. Its AREA of 3
    // keeps quest 1 from being dealt again, which leaves nothing to offer.
    HomeGame game{holding({1, 77, -4}), withQuests({{1, {{AREA, 3}, {GETITEM, 987}, {GETLEVEL, 5}}}})};
    EXPECT_THAT(game.sd().questHave, ElementsAre(1));
    EXPECT_THAT(game.log, testing::IsSupersetOf({testing::HasSubstr("77"), testing::HasSubstr("987")}));
    EXPECT_TRUE(play(game, 1, WIN));
    QuestCtr::find().startGoddess(game.clock.now().plusSeconds(60));
    // The clock ends about 400 years before its start, so the elapsed time is once hugely positive
    // and once negative.
    game.seconds(4).away(500 * YEAR).seconds(1).away(-900 * YEAR).seconds(1);
    // The 5 levels are paid on top of level 1 even though the item of the same quest is unknown.
    EXPECT_EQ(game.data().getLv(), 6);
    EXPECT_THAT(game.data().getBraveData().items, IsEmpty());
    EXPECT_EQ(game.sd().questNum, 0);
}

TEST(QuestCard, PaysAndSavesAtOnceAndThenNamesEachReward) {
    HomeGame game{[](SaveData& sd) {
                      holding({1, 1})(sd);
                      setLevel(sd, 2000);
                      sd.rankingMerit[GameData::RankingMerit::QUEST_UPLEVEL] = true;
                  },
                  withQuests({{1, {{NEEDLEVEL, 1000}, {DANGER, 30}, {GETLEVEL, 15}, {GETSINDO, 4}, {GETITEM, 2}}}})};
    EXPECT_THAT(game.seconds(1).look().texts, testing::IsSupersetOf({"52%", "28%", "22", "4"}));
    // The card displays 52%, but the hero's merit is added to the chance that the roll is compared
    // with.
    const int chance = 52 + game.data().getMeritQuest();
    // A roll equal to the chance is the lowest that fails, and one less is the highest that
    // succeeds.
    ASSERT_TRUE(play(game, 1, chance));
    game.seconds(3);
    EXPECT_EQ(game.heard("q_failure"), 1);
    EXPECT_EQ(game.data().getLv(), 2000);

    ASSERT_TRUE(play(game, 1, chance - 1));
    const SaveData saved = game.saved();
    // 2000 plus the 22 levels shown on the card, not the 15 in the table.
    EXPECT_EQ(saved.brave[0]->lv, 2022);
    EXPECT_EQ(saved.sindo, 4);
    EXPECT_THAT(saved.brave[0]->items, ElementsAre(BattleItemData{2, 1}));
    EXPECT_EQ(saved.questData[1], (QuestSaveData{.successNum = 1, .failureNum = 1, .challengeNum = 2}));
    EXPECT_THAT(saved.questHave, IsEmpty());

    // Both popups are up by now, well after the payment, and 4 seconds later they are gone.
    const Look result = game.seconds(2.8f).look();
    EXPECT_THAT(result.texts, testing::IsSupersetOf({"Approached 4\nto Devil Castle!\n", "Get 22 Lvs!\n"}));
    EXPECT_FALSE(result.offers("tap:1"));
    EXPECT_FALSE(game.seconds(4).look().shows("Get "));
}

TEST(QuestCard, AnUnbeatenBossStopsTheRoadUntilItFalls) {
    HomeGame game{[](SaveData& sd) {
                      hold(sd, {1, 1, 2, 3, 3});
                      sd.sindo = 98;
                      for (int point = 0; point < 3; ++point) sd.questBossKill[point] = true;
                  },
                  withQuests({{1, {{TYPE, 0}, {GETSINDO, 5}}}, {2, {}}, {3, {{TYPE, 3}, {GETSINDO, 2}}}})};
    ASSERT_TRUE(play(game, 1, WIN));
    // 98 + 5 would be 103, but the unbeaten boss stops progress at 100.
    EXPECT_EQ(game.saved().sindo, 100);
    // Just one card of quest 1 was played, yet its twin has left too, since progress cards have no
    // place while the road is blocked.
    EXPECT_THAT(game.sd().questHave, ElementsAre(2, 3, 3));
    ASSERT_TRUE(play(game, 3, LOSS));
    // Losing to the boss sets the lock. Beating it clears the lock and pays its own 2, from 100 to
    // 102.
    EXPECT_TRUE(game.saved().questSindoLock);
    ASSERT_TRUE(play(game, 3, WIN));
    EXPECT_FALSE(game.saved().questSindoLock);
    EXPECT_EQ(game.saved().sindo, 102);
    EXPECT_TRUE(game.seconds(2).look().shows("Unlocked Story!"));
}

TEST(QuestCard, TheLastWinOfASecretChainIsAnnouncedOnce) {
    HomeGame game{[](SaveData& sd) {
        holding({411, 411, 422, 428})(sd);
        // With 423 to 427 already won, 422 and 428 are all that this chain still needs.
        for (int id = 423; id <= 427; ++id) sd.questData[id]->successNum = 1;
    }};
    const std::pair<int, const char*> wins[]{
        {411, "Deep devil lord"}, {411, nullptr}, {428, nullptr}, {422, "the Velmo"}};
    for (const auto& [quest, news] : wins) {
        ASSERT_TRUE(play(game, quest, WIN));
        // Without expected news the general phrase is looked for instead, and must be absent.
        EXPECT_EQ(game.look().shows(news ? news : "You completed"), news != nullptr) << quest;
    }
    EXPECT_TRUE(game.saved().daimao_questComp && game.saved().velmo_questComp);
}

TEST(QuestCard, AGreatBossNeedsALivingHeroAndStartsItsBattle) {
    HomeGame game{holding({VELMO_QUEST})};
    game.hero().setPara(CharacterData::Para::HP, 0);
    EXPECT_TRUE(game.seconds(1).press("tap:430").look().shows("Brave is dead"));
    // The refused tap leaves the card on the board.
    EXPECT_EQ(game.sd().questNum, 1);

    // A minute away is enough for the hero to be fit for battle again.
    game.away(61).seconds(1);
    ASSERT_EQ(game.player.bossCard(), VELMO_QUEST);
    ASSERT_TRUE(game.player.playCard(VELMO_QUEST));
    EXPECT_EQ(game.scene(), GameScene::BATTLE);
    EXPECT_EQ(game.data().battleMode, BattleMode::VELMO);
    EXPECT_EQ(game.sd().questNum, 0);
}

TEST(QuestCard, ACoveredCardIsUncoveredFirstAndADragIsNoTap) {
    HomeGame game{holding({1, 2, 3})};
    cardNode(0).position = {-110, 0};
    cardNode(1).position = {-110, -30};
    cardNode(2).position = {110, 0};
    // Card 2 partly covers card 1, so this tap only brings card 1 to the front, and the second one
    // plays it.
    game.seconds(1).press("tap:1").frames(2);
    EXPECT_EQ(game.sd().questNum, 3);
    game.press("tap:1").frames(2);
    EXPECT_THAT(game.sd().questHave, ElementsAre(2, 3));

    game.drag({540, 480}, {540, 510}).seconds(1);
    // 30 pixels down the screen are 15 units down on the board, where y grows upwards.
    EXPECT_EQ(cardNode(2).position, (Vec2{110, -15}));
    // Let go on the board, but fast enough to slide off it.
    game.drag({540, 510}, {620, 510}).seconds(1);
    EXPECT_THAT(game.sd().questHave, ElementsAre(2));
    // The card that slid off is gone from the save without counting as a challenge.
    EXPECT_EQ(game.data().getQuestChallengeNum(3), 0);
}

TEST(QuestBoard, ClearingItUnseenTakesNothingFromTheCardsDealtAfterwards) {
    HomeGame game{holding({1, 2})};
    game.seconds(1);
    QuestCtr& board = QuestCtr::find();
    // While hidden, the board cannot tidy up the two old cards before the record is reset and a
    // new card is dealt. Their late removal must not take the new card's entry or lower the count.
    board.node().hide();
    game.data().resetWhenNewBrave();
    board.makeQuest(1);
    board.node().show();
    game.seconds(1);
    EXPECT_THAT(game.sd().questHave, ElementsAre(1));
    EXPECT_EQ(game.sd().questNum, 1);
}

TEST(QuestBoard, EveryCardAndPopupFitsInBothLanguagesAndAFullBoardHidesNoButton) {
    HomeGame game{[](SaveData& sd) {
        sd.home_orb.fill(ORB_MAX);
        hold(sd, QuestDataLib().ids());
    }};
    for (const bool english : {true, false}) {
        SaveData::english = english;
        const QuestCtr& board = QuestCtr::find();
        for (const int id : game.data().lib_item.ids()) {
            if (id >= 1000) continue;
            // A popup is made for each of these item names at once, so that a single look can
            // check them all. The prefab comes from the first card, so the board must not be
            // empty.
            auto& popup = board.layerResult->instantiate(board.cards().front()->baseQuestResult).get<QuestResult>();
            popup.initItem(game.data().lib_item.name(id));
        }
        const Look look = game.seconds(1).look();
        EXPECT_THAT(look.overflow, IsEmpty());
        EXPECT_THAT(look.missing, IsEmpty());
        EXPECT_TRUE(look.shows(english ? "[LastBoss]" : "[ラスボス]"));
        for (const char* button : {"braveQuib", "buttonMenu", "buttonStory", "buttonFront"})
            EXPECT_TRUE(look.offers(button));
    }
}

TEST(QuestBoard, AFewSittingsLeadPastTheFirstKing) {
    HomeGame game{[](SaveData& sd) { setLevel(sd, 4000); }};
    for (int sitting = 0; sitting < 16 && game.sd().sindo <= 100; ++sitting) {
        // Five hours are 100 intervals, more than enough to fill the board.
        game.away(5 * 3600).frames(1);
        const int dealt = game.sd().questNum;
        EXPECT_GT(game.player.playCards(), 0) << dealt << " cards were dealt";
    }
    // Progress stops at 100 until the boss there is beaten, so passing it proves that the boss was
    // dealt and won in ordinary play.
    EXPECT_GT(game.saved().sindo, 100);
    game.seconds(2);
    EXPECT_TRUE(game.saved().unlock_story[2]);
}

}  // namespace
}  // namespace quib
