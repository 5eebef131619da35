/*
 * Plays the home screen through whole sittings: naming a new player, tapping the hero, unlocking
 * functions, opening menu screens and recovering HP. Most tests shape a SaveData before HomeGame
 * starts, then press buttons or move the clock. They compare the live state with game.saved(),
 * which shows whether a change reached the stored record. Tests about the menu and the clock
 * replace some screens with blank ones, so that only the home screen's own rules are at work.
 */
#include <gmock/gmock.h>

#include "home/brave_ctr.h"
#include "home/home_game.h"
#include "online/online_player.h"

namespace quib {
namespace {

using Function = SaveData::UnlockFunction;

TEST(Home, AStrangerIsNamedHelpedAndReachesTheTowerAndACardInOneSitting) {
    Game game;
    OnlinePlayer(game).registerName();
    game.untilScene(GameScene::HELP);
    HomePlayer player(game);
    player.sit(200);
    EXPECT_TRUE(game.data().isUnlockFunction(Function::MINIGAME1));
    EXPECT_TRUE(std::ranges::any_of(game.saved().questData, [](const auto& quest) { return quest->challengeNum > 0; }));
    EXPECT_THAT(game.look().missing, testing::IsEmpty());

    const int level = game.data().getLv();
    // The restarted game goes straight to the home screen, without naming or help, and the level
    // must have survived.
    game.restart().frames(5);
    EXPECT_EQ(game.scene(), GameScene::LEVELUP);
    EXPECT_EQ(game.data().getLv(), level);
}

TEST(HeroTap, GainsByItsRollsAndRepeatsNoSoundWithinAWindow) {
    HomeGame game{[](SaveData& sd) {
        unlockEverything(sd);
        sd.tap_lucky_unlock.fill(true);
        sd.home_orb[Orb::BIRD] = sd.home_orb[Orb::PENGUIN] = 1;
    }};
    const int base = 1 + getOrbValue(Orb::BIRD, game.sd()) + game.data().getMeritTapLevel();
    const int god = 1 + game.data().getMeritGod();
    const int lucky = 3 + getOrbValue(Orb::PENGUIN, game.sd()) + game.data().getMeritLucky();
    // A roll wins when it is below its threshold. The god roll comes first and, if it wins, is the
    // only one drawn, for a factor of 100. Otherwise the second roll decides between 20 and 1.
    const std::pair<std::deque<int>, int> taps[]{
        {{god, lucky}, 1}, {{god, lucky}, 1}, {{god - 1}, 100}, {{god, lucky - 1}, 20}, {{god - 1}, 100}};
    for (const auto& [rolls, factor] : taps) {
        const int before = game.data().getLv();
        game.random.rolls = rolls;
        game.press("braveQuib");
        EXPECT_EQ(game.data().getLv() - before, base * factor);
    }
    // Five taps make three sounds, because the second plain tap and the second god tap fall within
    // the window of the first.
    EXPECT_THAT(game.audio.effects, testing::ElementsAre("sound/se/quib1", "sound/se/quib3", "sound/se/quib2"));

    // After 0.6 seconds the window is over and the plain sound may play again.
    game.seconds(0.6f).random.rolls = {god, lucky};
    game.press("braveQuib");
    EXPECT_EQ(game.heard("quib1"), 2);
}

TEST(HeroTap, AdvancesOneLookATapAndSavesIt) {
    HomeGame game{[](SaveData& sd) {
        unlockEverything(sd);
        setLevel(sd, 199'990);
    }};
    // The level already allows look 3, but each tap advances only one. The third tap changes
    // nothing, so the change sound is heard twice.
    for (const int look : {2, 3, 3}) {
        game.press("braveQuib");
        EXPECT_EQ(BraveCtr::find().braveImg->sprite.path(), "Sprites/brave1_" + std::to_string(look));
        EXPECT_EQ(game.saved().brave[0]->getImgStep(), look);
    }
    EXPECT_EQ(game.heard("brave_imgChange"), 2);
}

TEST(Unlocks, TheLevelOpensEachFunctionOnceInOneMessage) {
    HomeGame game{[](SaveData& sd) { setLevel(sd, 198); }};
    EXPECT_FALSE(game.press("braveQuib").frames(2).look().shows("Unlocked"));
    EXPECT_TRUE(game.press("braveQuib").frames(2).look().shows("Menu Tower\nUnlocked Story!"));
    game.player.dismissMessages();

    // This jump passes many thresholds at once, and they must share one message that still fits
    // its window.
    game.data().setLv(10'000);
    EXPECT_TRUE(
        game.seconds(0.4f).look().shows("<Unlocked function!>\nMenu Cave\nMenu Pub\nLucky tap\nGod tap\nLucky time\n"
                                        "God time\nGoddess time\nMenu Shop\nMenu Ranking\n"));
    EXPECT_THAT(game.look().overflow, testing::IsEmpty());
    EXPECT_THAT(game.saved().tap_lucky_unlock, testing::Each(true));
    EXPECT_THAT(game.saved().specialtime_unlock, testing::Each(true));
    // More taps at the same level must not announce anything again.
    game.player.tapHero(2);
    EXPECT_FALSE(game.look().shows("Unlocked"));
}

TEST(Unlocks, BossWinsAreReadFromTheRecordButAnAbilityNeedsAWinJustNow) {
    HomeGame game{[](SaveData& sd) {
        sd.kill_mao_num = 3;
        sd.brave[0]->ID = CharacterData::BRAVE2;
    }};
    EXPECT_TRUE(game.look().shows("Menu New Brave\nGirl brave\nMenu Brave Box\nPenguin brave\nUnlocked Story!"));
    // The wins in the record opened the menus above but not this ability.
    EXPECT_FALSE(game.saved().braveMerit[1]);

    game.data().battleWin = BattleWin::WIN;
    // The shop does not open, yet the attempt happens after the fresh win, and by then the ability
    // is both unlocked and saved.
    EXPECT_FALSE(game.player.open(GameScene::SHOP));
    EXPECT_TRUE(game.saved().unlock_function[Function::ABILITYLEARN_GIRL]);
    EXPECT_TRUE(game.saved().braveMerit[1]);
}

TEST(Unlocks, StoriesFollowTheKingsAndBossesAndAreAnnouncedOnce) {
    HomeGame game{[](SaveData& sd) {
        // The kills are stored by index, so each road point is translated first.
        for (const int point : {30, 100, 190, 300}) sd.questBossKill[GameData::getQuestBossKillIndex(point)] = true;
        sd.kill_velmo_num = 1;
    }};
    EXPECT_TRUE(game.seconds(0.5f).look().shows("Unlocked Story!"));
    EXPECT_TRUE(game.look().shows("NEW"));
    // The game is cut off and started anew, so the announcement must already be on record to stay
    // silent the second time.
    game.kill();
    game.start();
    game.untilScene(GameScene::LEVELUP).frames(2);
    EXPECT_FALSE(game.look().shows("Unlocked Story!"));
    // Of the ten stories, these four kings and one boss win open exactly 2, 4 and 8.
    for (int id = 0; id <= 9; ++id) EXPECT_EQ(game.data().isStoryUnlock(id), id == 2 || id == 4 || id == 8) << id;
}

/// Stands in for a screen, so that these tests are about the driver alone.
DriverSetup withBlankScreens() {
    return {.boot = [](World& world) {
        for (const char* path : {"Prefabs/MiniBattle", "Prefabs/Shop", "Prefabs/Config"}) {
            // The shared name lets a test find the open screen and destroy it, which is how these
            // tests leave a screen.
            world.resources.addPrefab(path, [](Node& root) { root.name = "blank"; });
        }
    }};
}

TEST(Menu, RefusesWhatIsLockedClearedOrBeyondADeadHero) {
    HomeGame game{[](SaveData& sd) {
                      unlockEverything(sd);
                      // One entry is locked, and the shop is unlocked but not yet visited, which
                      // is what shows "NEW".
                      sd.unlock_function[Function::MINIGAME3] = sd.unlock_function_new[Function::SHOP] = false;
                      sd.minid_clear = true;
                      sd.brave[0]->cData->setPara(CharacterData::Para::HP, 0);
                  },
                  withBlankScreens()};
    game.press("buttonMenu").seconds(0.3f);
    EXPECT_TRUE(game.look().shows("Comp!"));
    EXPECT_TRUE(game.look().shows("NEW"));
    // These two entries are refused silently, before the hero's health matters. Only the Tower
    // explains that the hero is dead.
    EXPECT_FALSE(game.press("buttonPub").press("buttonCave").look().shows("Brave is dead"));
    EXPECT_TRUE(game.press("buttonTower").look().shows("Brave is dead"));
    EXPECT_EQ(game.scene(), GameScene::MENU);

    // The message has to be closed before the menu takes another tap. The shop opens even with a
    // dead hero and then no longer counts as new.
    game.press("button_ok").press("buttonShop");
    EXPECT_EQ(game.scene(), GameScene::SHOP);
    EXPECT_TRUE(game.data().isUnlockFunctionNewComp(Function::SHOP));
}

TEST(Menu, TakesNoTapWhileOpeningOrClosing) {
    HomeGame game{unlockEverything, withBlankScreens()};
    // The menu is still opening, so both later presses are ignored.
    game.press("buttonMenu").press("tapEnd").press("buttonConfig");
    EXPECT_EQ(game.scene(), GameScene::MENU);
    // The shop press starts the menu closing, so the config press right after it must not win.
    game.seconds(0.3f).press("buttonShop").press("buttonConfig");
    EXPECT_EQ(game.scene(), GameScene::SHOP);
    EXPECT_FALSE(game.seconds(0.3f).offers("braveQuib"));

    game.world().find("blank").destroy();
    EXPECT_TRUE(game.player.open(GameScene::CONFIG));
}

TEST(HpRecovery, FollowsTheClockAtTheLevelsRate) {
    constexpr double YEAR = 365 * 24 * 3600;
    const struct {
        int level;
        double away;
        int percent;
    } cases[]{
        {199'999, 58, 0}, {199'999, 60, 100}, {200'000, 658, 30}, {200'000, 7000 * YEAR, 100}, {1000, -5 * YEAR, 0}};
    for (const auto& [level, away, percent] : cases) {
        HomeGame game{[level = level](SaveData& sd) {
            setLevel(sd, level);
            sd.brave[0]->cData->setPara(CharacterData::Para::HP, 0);
            sd.minid_party = {sd.brave[0]->cData, std::make_shared<CharacterData>()};
            sd.minid_party[1]->ID = 11;
        }};
        game.away(away).seconds(0.4f);
        EXPECT_EQ(game.hero().getHp(), percentOf(percent, game.hero().getHpMax())) << away;
        const CharacterData& monster = *game.sd().minid_party[1];
        EXPECT_EQ(monster.getHp(), percentOf(percent, monster.getHpMax())) << away;
        // This guards the comparison above: a maximum so small that its share rounds to 0 would
        // pass without any healing.
        EXPECT_EQ(monster.getHp() > 0, percent > 0) << away;
    }
}

TEST(HpRecovery, TimeInAMiniGameHealsNothing) {
    HomeGame game{[](SaveData& sd) { setLevel(sd, 4000); }, withBlankScreens()};
    game.open(GameScene::MINIBATTLE);
    game.hero().setPara(CharacterData::Para::HP, 1);
    // Ten minutes pass while the mini-game is open, far more than the one minute that would heal
    // fully at this level.
    game.away(600).seconds(1).world().find("blank").destroy();
    game.untilScene(GameScene::LEVELUP);
    EXPECT_EQ(game.saved().brave[0]->cData->getHp(), 1);
    // The minute starts anew on the return: 58 + 1 seconds are not enough, and the two seconds
    // below complete it.
    game.away(58).seconds(1);
    EXPECT_EQ(game.hero().getHp(), 1);
    game.seconds(2);
    EXPECT_TRUE(game.hero().isHpMax());
}

}  // namespace
}  // namespace quib
