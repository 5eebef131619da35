/*
 * Plays card matches in the pub by pressing its buttons, and checks what a win, a loss, a
 * resignation or a forbidden press does to the save and the screen. Guest carries most of the
 * tests: its constructor reads on until the bet is due, sitDown() makes the bet and waits for the
 * first turn, and takeTurn() then needs a turn that is open. The last test leaves the playing to
 * PubPlayer over several visits.
 */
#include <gmock/gmock.h>

#include "minigames/pub/pub_player.h"
#include "minigames/pub/pub_strategy.h"

namespace quib {
namespace {

using enum PubSide;
using Kind = PubMove::Kind;
using Scene = MiniCard::Scene;
using testing::EndsWith;
using testing::IsEmpty;

/// A hero of that level who has come to match `f` with the three first tips.
DriverSetup heroAt(int level, int f = 1) {
    return savedWith([=](SaveData& sd) {
        unlockEverything(sd);
        setLevel(sd, level);
        sd.minic_f = f;
    });
}

/// In the pub, with the bet still to be made.
struct Guest {
    explicit Guest(int level, int f = 1) : game(heroAt(level, f)) { player.readUntil(Scene::TIP); }

    void sitDown(int stake = MiniCard::NO_BET) {
        game.press("tipButton:" + std::to_string(stake));
        player.readUntil(Scene::GAME_TAP);
    }
    void takeTurn(const PubMove& move) {
        player.make(move);
        player.readUntil(Scene::GAME_BATTLE);
        while (pub.isIn(Scene::GAME_BATTLE)) game.tap({320, 900});
        game.frames(2);
    }
    void playOn() {
        while (pub.isPlayersTurn()) takeTurn(chooseSensibleMove(pub.match()));
    }
    const std::string& lastSound() const { return game.audio.effects.back(); }

    // The order of these members matters: the player needs the game, and pub waits through the
    // player for the screen to open.
    Game game;
    PubPlayer player{game.open(GameScene::MINICARD)};
    MiniCard& pub = player.screen();
};

// The bet of 5 is refused, as there are only three tips. Betting all 3 leaves 0 in the save at
// once, and the win brings 7, one more than the bet doubled.
TEST(Pub, AWonBetComesBackDoubledAndTheMachineTakesTheTips) {
    Guest guest(400'000);
    Game& game = guest.game;
    game.press("tipButton:5");
    EXPECT_THAT(guest.lastSound(), EndsWith("cancel"));
    guest.sitDown(3);
    EXPECT_EQ(game.saved().minic_tip, 0);
    guest.playOn();
    EXPECT_EQ(game.saved().minic_tip, 7);
    EXPECT_EQ(game.saved().minic_f, 2);
    EXPECT_EQ(game.audio.tune, "");

    guest.player.readUntil(Scene::GACHA);
    // The last press is refused, because the card and the gold have used up the tips.
    game.press("gacha_button_gacha").press("gacha_button_gold").press("gacha_button_gacha");
    EXPECT_THAT(guest.lastSound(), EndsWith("cancel"));
    EXPECT_EQ(game.saved().minic_cardNum, 11);
    EXPECT_EQ(game.saved().gold, 1 + 60);

    game.press("gacha_button_next").frames(1);
    EXPECT_TRUE(guest.pub.isIn(Scene::GAME_IN)) << "without tips there is no bet";
}

TEST(Pub, ALossCostsTheBetAndTheHerosHpButNotTheMatchNumber) {
    Guest guest(4000, 60);
    guest.sitDown(1);
    // Passing with an empty table is enough to lose here, for a hero of level 4000 in match 60.
    guest.takeTurn({Kind::PASS});
    ASSERT_TRUE(guest.pub.isIn(Scene::LOSE));
    EXPECT_TRUE(guest.player.play().lost);
    const SaveData& sd = guest.game.data().sd;
    EXPECT_EQ(sd.minic_tip, 2);
    EXPECT_EQ(sd.minic_f, 60);
    EXPECT_TRUE(guest.game.data().getBraveData().cData->isDead());
}

TEST(Pub, NobodyActsTwiceInATurn) {
    Guest guest(4000);
    Game& game = guest.game;
    const PubMatch& match = guest.pub.match();
    guest.sitDown();
    guest.takeTurn({Kind::PLAY, 0});

    // A draw, with a card selected, and every other move tried while the card flies.
    game.press("game_tap_card:1").press("game_tap_buttonYama");
    EXPECT_THAT(game.look().buttons, IsEmpty());
    // Called directly, since no button is on offer; each handler has to refuse by itself while the
    // card flies.
    guest.pub.game_tap_handToDiscard();
    guest.pub.game_tap_buttonTable();
    guest.pub.game_tap_pass();
    guest.pub.game_tap_resign();
    guest.player.readUntil(Scene::GAME_BATTLE);
    // Only the draw has counted: its card fills the slot that was played from, no discard has
    // opened another, and the table card has not gained a level.
    EXPECT_EQ(match.freeHandSlot(), std::nullopt);
    EXPECT_EQ(match.deck_brave.size(), 4u);
    EXPECT_EQ(match.table_card[BRAVE]->upNum, 0);

    guest.player.readUntil(Scene::GAME_TAP);
    EXPECT_FALSE(game.offers("game_tap_handToTableau"));
    EXPECT_TRUE(game.offers("game_tap_pass"));
}

TEST(Pub, DrawingIntoAFullHandOnlyBlocksALevelUpUntilASelectionIsCancelled) {
    Guest guest(4000);
    guest.sitDown();
    guest.takeTurn({Kind::PLAY, 0});
    guest.takeTurn({Kind::DRAW});
    ASSERT_TRUE(guest.pub.match().table_card[BRAVE]);

    // The hand is full after the last draw, so drawing again only keeps the level-up from working,
    // and the turn stays open.
    guest.game.press("game_tap_buttonYama").press("game_tap_buttonTable");
    EXPECT_TRUE(guest.pub.isPlayersTurn());
    guest.game.press("game_tap_card:2").press("game_tap_handToCancel").press("game_tap_buttonTable");
    EXPECT_EQ(guest.pub.match().table_card[BRAVE]->upNum, 1);
    EXPECT_FALSE(guest.pub.isPlayersTurn());
}

TEST(Pub, ResigningLeavesWithNothingWon) {
    Guest guest(4000);
    guest.sitDown();
    guest.game.press("game_tap_resign").seconds(1);
    EXPECT_TRUE(guest.game.look().shows("You resigned..."));
    EXPECT_THAT(guest.game.look().buttons, IsEmpty());
    EXPECT_EQ(guest.player.play().floorsWon, 0);
}

TEST(Pub, EveryCardAndWhatIsSaidOfItFitsInBothLanguages) {
    Guest guest(4000);
    guest.sitDown();
    MiniCard& pub = guest.pub;
    const MiniCardDataLib lib;
    for (const bool english : {false, true}) {
        language::english = english;
        for (int id : lib.ids()) {
            const PubCard card(lib, id, GameData::MAXLV);
            pub.ob_layer_table->destroyChildren();
            auto& shown = pub.ob_layer_table->instantiate(pub.card_base).get<MiniCardCardCtr>();
            shown.init(card);
            shown.tableauCard();
            pub.guide->explain(pub.match(), card);
            const Look look = guest.game.frames(1).look();
            EXPECT_THAT(look.overflow, IsEmpty()) << id;
            EXPECT_THAT(look.missing, IsEmpty()) << id;
        }
    }
}

TEST(Pub, AHundredMatchesOverSeveralVisitsEarnThePassCode) {
    Game game{heroAt(12'000'000)};
    game.data().sd.minic_firstHelp = false;
    // Without a loss this takes four visits, of 30, 30, 30 and 10 matches. A loss ends a visit
    // early, and the cap of 20 stops a run that gets nowhere.
    for (int visit = 0; visit < 20 && !game.data().sd.minic_clear; ++visit) {
        game.open(GameScene::MINICARD);
        PubPlayer(game).play({.floors = 30});
        EXPECT_THAT(game.look().missing, IsEmpty());
        game.restart();
    }
    const SaveData sd = game.saved();
    EXPECT_TRUE(sd.ango[SaveData::PassCode::PUB]);
    EXPECT_TRUE(sd.minic_firstHelp && sd.minic_clear50 && sd.minic_clear && sd.daimao_miniCard);
    // The number is that of the next match, so a hundred wins leave 101.
    EXPECT_EQ(sd.minic_f, 101);
    EXPECT_EQ(sd.minic_tip, 0);
    EXPECT_GT(sd.gold, 84'000);
}

}  // namespace
}  // namespace quib
