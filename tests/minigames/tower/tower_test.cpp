/*
 * Plays the tower's battle scene through real button presses and checks texts, saved progress and
 * gold. The Tower fixture first writes a save with a prepared run, opens the scene on it, and then
 * each step waits for the scene to reach a state before pressing. Fixed monster moves make the
 * result of a command predictable: against a guard, attack loses and magic wins. The two
 * TowerClimb tests leave the run as the game draws it and let TowerPlayer do the fighting.
 */
#include <gmock/gmock.h>

#include "minigames/tower/tower_player.h"

namespace quib {
namespace {

using Scene = MiniBattle::Scene;
using testing::IsEmpty;

constexpr int MIGHTY = 20'000'000;
const std::string ATTACK = "buttonCommand:0";
const std::string GUARD = "buttonCommand:1";
const std::string MAGIC = "buttonCommand:2";
const std::string SPECIAL = "buttonCommand:3";

/// The open tower, on a floor where every monster always guards and no box lies unless a test puts one there.
class Tower : public testing::Test {
protected:
    void enter(int floor, int level, bool gold_box = false, bool mimic = false) {
        // Replaces any earlier game, so a test may enter several floors in turn. The old tower
        // reference is stale until the assignment below.
        game.emplace(savedWith([=](SaveData& sd) {
            unlockEverything(sd);
            setLevel(sd, level);
            sd.minib_f = floor;
            // The run has to exist before its boxes, mimics and moves can be overwritten.
            prepareTowerRun(sd, MiniBattleDataLib(TOWER_TABLE), world().random);
            MiniBattleSaveData& run = *sd.minib_data;
            run.boxF.fill(gold_box);
            run.monsterMimicF.fill(mimic);
            for (auto& monster : run.monsterD) {
                if (monster) std::ranges::fill(monster->te, TowerTe::GUARD);
            }
            // The array counts from zero. A tenth floor gets its boss, so floor 100 gets 10, and
            // the others get monster 11.
            run.monsterF[floor - 1] = floor % 10 == 0 ? floor / 10 : 11;
        }));
        tower = TowerPlayer(game->open(GameScene::MINIBATTLE)).screen();
    }

    /// Taps through the texts.
    void readUntil(const std::function<bool()>& condition) {
        // Checks the look once the condition holds, so whichever test reads texts also finds text
        // that overflows or has no glyphs or images to show.
        TowerPlayer(*game).readUntil(condition);
        const Look seen = game->look();
        EXPECT_THAT(seen.overflow, IsEmpty());
        EXPECT_THAT(seen.missing, IsEmpty());
    }
    void readUntil(Scene scene) {
        readUntil([&] { return tower->scene() == scene; });
    }
    void command(const std::string& button) {
        // A press is sent only when the scene accepts commands, which lets tests call this back to
        // back without counting frames.
        readUntil([&] { return tower->takesCommand(); });
        game->press(button);
    }
    void winAndOpenTheBox() {
        command(MAGIC);
        readUntil([&] { return game->offers("button_box_open"); });
        game->press("button_box_open");
    }

    std::optional<Game> game;
    Ref<MiniBattle> tower;
};

// Both sides guard, so nobody moves. After the second tap the test only waits: the scene must come
// back to the command by itself, at turn 2 with the power raised once to 1.5, and leave no
// particles behind.
TEST_F(Tower, AnExchangeCanBeReadWithoutATapAndADoubleTapPlaysItOnce) {
    enter(1, 4000);
    command(GUARD);
    game->tap({320, 745}).until([&] { return game->look().shows("Neither move....!"); });
    game->until([&] { return tower->takesCommand(); });
    EXPECT_TRUE(game->look().shows("Power x1.5"));
    EXPECT_TRUE(game->look().shows("2 turn"));
    game->seconds(3);
    EXPECT_TRUE(tower->ob_particleLayer->children().empty());
}

// Three attacks into a guard are three losses, and the special button must stay unavailable before
// each of them. At this level a loss on floor 1 costs one point, hence the full health minus 3
// after the winning special.
TEST_F(Tower, TheSpecialButtonWakesAfterThreeLosses) {
    enter(1, 40'000);
    for (int losses = 0; losses < 3; ++losses) {
        readUntil([&] { return tower->takesCommand(); });
        EXPECT_FALSE(game->offers(SPECIAL));
        command(ATTACK);
    }
    command(SPECIAL);
    readUntil(Scene::NEXT);
    EXPECT_EQ(game->saved().minib_f, 2);
    const CharacterData& hero = *game->data().getBraveData().cData;
    EXPECT_EQ(hero.getHp(), hero.getHpMax() - 3);
}

// At level 200 a single lost exchange on floor 7 is fatal.
TEST_F(Tower, ALossEndsTheVisitAndKeepsTheFloor) {
    enter(7, 200);
    command(ATTACK);
    readUntil(Scene::END);
    EXPECT_TRUE(game->look().shows("is down!"));
    game->untilScene(GameScene::LEVELUP);
    EXPECT_EQ(game->data().sd.minib_f, 7);
}

// With both flags set the box pays 16 on top of the 16 for the fight, and no second fight has to
// be won before the next scene.
TEST_F(Tower, ABoxThatIsAlsoAMimicHoldsGold) {
    enter(8, MIGHTY, true, true);
    winAndOpenTheBox();
    readUntil(Scene::NEXT);
    EXPECT_EQ(game->data().getGold(), 16 + 16);
}

TEST_F(Tower, ADoubleTapThatLeavesTheBoxDoesNotLeaveTheTower) {
    enter(8, MIGHTY, true);
    command(MAGIC);
    readUntil([&] { return game->offers("button_box_cancel"); });
    // The position is taken before the first tap, because the second tap must land on the same
    // spot even if the button has gone by then.
    const Vec2 spot = findButton(game->seconds(1).world(), "button_box_cancel").value();
    game->tap(spot).seconds(0.3f).tap(spot);
    EXPECT_TRUE(tower->isIn(Scene::NEXT));
}

// Floors 49 and 99 lie just below a boss. Beating the mimic from the box must raise the floor by
// one without setting the clear flags or the pass code, and the next floor must still bring its
// own boss: 50 / 10 is 5 and 100 / 10 is 10.
TEST_F(Tower, AMimicNeverStandsInForTheBossAbove) {
    for (const auto& [floor, gold] : {std::pair{49, 600 + 937}, {99, 2450 + 3750}}) {
        enter(floor, MIGHTY, false, true);
        winAndOpenTheBox();
        EXPECT_EQ(tower->fight().enemyID, TOWER_MIMIC_ID);
        while (!tower->fight().enemyCharaData.isDead()) command(MAGIC);
        readUntil(Scene::NEXT);
        const SaveData saved = game->saved();
        EXPECT_EQ(saved.gold, gold);
        EXPECT_EQ(saved.minib_f, floor + 1);
        EXPECT_FALSE(saved.minib_clear50 || saved.minib_clear || saved.ango[SaveData::PassCode::TOWER]);
        game->press("button_next_up");
        EXPECT_EQ(tower->fight().enemyID, (floor + 1) / 10);
    }
}

TEST_F(Tower, TheTopFloorShowsThePassCode) {
    enter(100, MIGHTY);
    readUntil(Scene::APPEAR);
    EXPECT_TRUE(game->look().shows("Last BOSS"));
    EXPECT_EQ(game->audio.tune, "sound/bgm/minibattle/bgm_lastboss");
    while (!tower->fight().enemyCharaData.isDead()) command(MAGIC);
    readUntil(Scene::END);
    EXPECT_TRUE(game->look().shows("[ glimfarro ]"));
}

// Monsters choose freely here, so a visit may be lost. Up to five lost visits are allowed, with
// two minutes away after each, and the sixth has to win.
TEST(TowerClimb, ANewcomerReadsTheHelpOnceAndCanWinTheFirstFloor) {
    Game game{savedWith([](SaveData& sd) {
        unlockEverything(sd);
        setLevel(sd, 200);
        sd.minib_firstHelp = false;
    })};
    TowerPlayer player(game);
    game.open(GameScene::MINIBATTLE).until([&] { return game.offers("button_end"); });
    for (int visit = 0; player.play({.floors = 1}).floorsWon == 0; ++visit) {
        ASSERT_LT(visit, 5);
        game.away(120).seconds(1);
        game.open(GameScene::MINIBATTLE);
    }
    EXPECT_TRUE(game.saved().minib_firstHelp);
    EXPECT_EQ(game.saved().minib_f, 2);
}

TEST(TowerClimb, AllHundredFloorsByTapsOverSeveralVisits) {
    Game game{savedWith([](SaveData& sd) {
        unlockEverything(sd);
        setLevel(sd, 3'000'000);
    })};
    TowerPlayer player(game);
    game.open(GameScene::MINIBATTLE);
    EXPECT_EQ(player.play({.seconds = 0}).floorsWon, 0);
    // A copy of the run as first drawn. The checks at the end compare it with the saved one, so no
    // restart or later visit may redraw the monsters.
    const MiniBattleSaveData run = *game.saved().minib_data;

    for (int visit = 0; visit < 30 && !game.saved().minib_clear; ++visit) {
        // Read before the restart, to prove that the climb goes on from the saved floor.
        const int floor = game.saved().minib_f;
        game.restart();
        // Long enough to heal.
        game.untilScene(GameScene::LEVELUP).away(3600).seconds(1);
        game.open(GameScene::MINIBATTLE);
        EXPECT_EQ(player.screen().fight().floor, floor);
        player.play({.floors = 30});
        EXPECT_THAT(game.look().missing, IsEmpty());
    }
    const SaveData saved = game.saved();
    EXPECT_TRUE(saved.minib_clear50 && saved.minib_clear && saved.daimao_miniBattle);
    EXPECT_TRUE(saved.ango[SaveData::PassCode::TOWER]);
    EXPECT_GE(saved.gold, 84'000);
    EXPECT_EQ(saved.minib_data->monsterF, run.monsterF);
    EXPECT_EQ(saved.minib_data->monsterD, run.monsterD);
}

}  // namespace
}  // namespace quib
