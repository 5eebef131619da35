/*
 * Drives the hero box, the new-hero screen and the parameter window by taps and typing, then
 * compares the screen with the save. threeHeroes builds the usual start: the hero at index 0 comes
 * from the base save and two more are kept behind it. game.data() gives the live state, which a
 * test may also change while a screen is open, and game.saved() gives the stored one. A restart,
 * or kill followed by start, comes before many stored checks so that they cover what outlives the
 * program.
 */
#include <gmock/gmock.h>

#include "engine/text_input.h"
#include "home/brave_ctr.h"
#include "menus/menu_player.h"
#include "menus/menu_saves.h"
#include "menus/parameters/pages.h"

namespace quib {
namespace {

using enum CharacterData::BraveID;
using testing::ElementsAre;
using testing::IsEmpty;

/// "Brave", "Ann" and "Pip", with two quest cards on the board.
DriverSetup threeHeroes(bool beat_mao, int active = 0) {
    return savedWith([=](SaveData& sd) {
        unlockEverything(sd);
        keepHero(sd, BRAVE2, "Ann", 700);
        keepHero(sd, PENGUIN, "Pip", 900);
        sd.braveActiveIndex = active;
        sd.kill_mao = beat_mao;
        sd.kill_mao_num = 1;
        // sindo and minib_f get values that a new run does not start with, so that NewHero can see
        // them go back to 0 and 1.
        sd.sindo = 120;
        sd.minib_f = 40;
        sd.questHave = {QuestDataLib().ids().at(0), QuestDataLib().ids().at(1)};
        sd.questNum = 2;
    });
}

std::vector<std::string> storedNames(Game& game) {
    std::vector<std::string> names;
    for (const auto& hero : game.saved().brave) names.push_back(hero->cData->nameMemo);
    return names;
}

// The press has to give the input the focus first, because the loop reads the focused text.
// Without the erasing, the new name would join the old one.
void typeName(Game& game, const std::string& name) {
    game.press("input");
    while (!game.world().focus->text().empty()) game.key(Key::ERASE);
    game.type(name);
}

TEST(HeroBox, OnlyKeptHeroesOpenAndTheActiveOneCannotBeRemoved) {
    Game game{threeHeroes(true)};
    // Heroes fill slots 0 to 2. The drag carries slot 0 out of reach, and a button for slot 3
    // would mean that an empty slot can be opened.
    game.open(GameScene::BOX).drag({600, 500}, {20, 500}).seconds(2);
    for (const auto& button : game.look().buttons) EXPECT_NE(button.name, "button_set:3");
    EXPECT_TRUE(game.look().shows("Empty"));
    EXPECT_FALSE(game.offers("button_set:0"));

    game.press("button_end");
    game.open(GameScene::BOX).press("button_set:0").frames(2);
    EXPECT_FALSE(game.offers("button_bravedel"));
    EXPECT_FALSE(game.offers("button_bravechange"));
}

// Pip is active at index 2. Deleting Ann at index 1 moves Pip down one place, so the stored active
// index has to follow from 2 to 1.
TEST(HeroBox, DeletionKeepsTheSameHeroActive) {
    Game game{threeHeroes(false, 2)};
    game.open(GameScene::BOX).press("button_set:1").press("button_bravedel").press("button_cancel");
    EXPECT_EQ(game.data().sd.brave.size(), 3);

    // Cancelling leaves the parameter window open, so the second attempt needs no new press on the
    // slot.
    game.press("button_bravedel").press("button_ok").seconds(1);
    EXPECT_TRUE(game.look().shows("2/20"));
    EXPECT_FALSE(game.look().shows("Ann"));
    EXPECT_FALSE(game.offers("button_set:2"));
    game.restart();
    EXPECT_THAT(storedNames(game), ElementsAre("Brave", "Pip"));
    EXPECT_EQ(game.saved().braveActiveIndex, 1);
}

TEST(HeroBox, ExchangeNeedsTheDemonLordBeatenAndClearsTheQuests) {
    for (const bool beat_mao : {false, true}) {
        Game game{threeHeroes(beat_mao)};
        game.open(GameScene::BOX).press("button_set:1").press("button_bravechange").press("button_ok").seconds(1);
        EXPECT_EQ(game.look().shows("Can not change, because"), !beat_mao);
        EXPECT_EQ(game.look().shows("Lv:700"), !beat_mao) << "a refusal leaves the parameter window open";
        game.restart();
        EXPECT_EQ(game.saved().braveActiveIndex, beat_mao ? 1 : 0);
        EXPECT_EQ(game.saved().questNum, beat_mao ? 0 : 2);
    }
}

TEST(NewHero, StartsAStoredRunBesideTheOldHeroes) {
    Game game{threeHeroes(true)};
    game.open(GameScene::NEW).press("button_ok:1").press("button_cancel").seconds(1);
    EXPECT_EQ(game.data().sd.brave.size(), 3);

    EXPECT_TRUE(MenuPlayer(game).startRun(BRAVE2));
    game.kill();
    game.start();
    const SaveData saved = game.saved();
    EXPECT_THAT(storedNames(game), ElementsAre("Brave", "Ann", "Pip", "Girl brave"));
    // The new hero goes to the end of the box, so three old heroes at 0 to 2 make the active index
    // 3.
    EXPECT_EQ(saved.braveActiveIndex, 3);
    EXPECT_EQ(saved.brave.back()->ID, BRAVE2);
    EXPECT_EQ(saved.sindo, 0);
    EXPECT_EQ(saved.minib_f, 1);
    EXPECT_THAT(saved.questHave, IsEmpty());
    EXPECT_FALSE(saved.kill_mao);
}

TEST(NewHero, EachDemonLordKillUnlocksAType) {
    // No kill leaves type 1 alone, one kill adds type 2 and two kills add type 3.
    for (const int kills : {0, 1, 2}) {
        Game game{savedWith([kills](SaveData& sd) {
            unlockEverything(sd);
            sd.kill_mao_num = kills;
        })};
        game.open(GameScene::NEW);
        EXPECT_TRUE(game.offers("button_ok:1"));
        EXPECT_EQ(game.offers("button_ok:2"), kills >= 1);
        EXPECT_EQ(game.offers("button_ok:3"), kills >= 2);
    }
}

TEST(NewHero, AFullBoxIsRefusedBeforeAnUnbeatenDemonLord) {
    Game game{threeHeroes(false)};
    game.open(GameScene::NEW).press("button_ok:1");
    EXPECT_TRUE(game.look().shows("Can not new start"));

    // sd refers to the live data, so the box fills up while the screen is open. kill_mao is still
    // false here, which means that both refusals apply and the text shows which one comes first.
    SaveData& sd = game.data().sd;
    while (sd.brave.size() < GameData::BRAVE_BOX_MAX) keepHero(sd, BRAVE, "Spare");
    game.press("button_ok").press("button_ok:1");
    EXPECT_TRUE(game.look().shows("Brave box is full!"));

    // With the demon lord beaten, the full box is the only reason left, and startRun must still
    // return false without adding a hero.
    sd.kill_mao = true;
    game.press("button_ok");
    EXPECT_FALSE(MenuPlayer(game).startRun(BRAVE));
    EXPECT_EQ(sd.brave.size(), GameData::BRAVE_BOX_MAX);
}

TEST(ParaWindow, HasFivePagesAtHomeAndThreeInTheBoxWhichLeavesOutAllThePlayersOrbs) {
    Game game{threeHeroes(false)};
    SaveData& sd = game.data().sd;
    sd.home_orb[Orb::SWORD] = 3;
    sd.braveMerit[PENGUIN - BRAVE] = sd.rankingMerit[0] = true;
    game.data().getBraveData().items = {{.ID = 2, .num = 3}, {.ID = -7, .num = 1}};
    // What each page shows, and how many orb rows there are on it.
    const auto turnThrough = [&game](std::initializer_list<std::pair<const char*, int>> pages) {
        for (const auto& [text, orbs] : pages) {
            EXPECT_TRUE(game.frames(2).look().shows(text)) << text;
            int shown = 0;
            game.root().forEach<PageOrb>([&](const PageOrb& row) { shown += row.node().isShown(); });
            EXPECT_EQ(shown, orbs) << text;
            // The last page has this button too. Pressing it there must leave no such button, so a
            // list with too few pages fails.
            game.press("button_pageNext");
        }
        EXPECT_FALSE(game.offers("button_pageNext"));
    };

    game.open(GameScene::BOX).press("button_set:1");
    EXPECT_TRUE(game.look().shows("Quest+5%\nGod tap+2%")) << "the run's abilities, not the kept girl's";
    EXPECT_FALSE(game.look().shows("Devil lord Castle"));
    turnThrough({{"Lv:700\n", 0}, {"Nothing in the bag", 0}, {"Add Quest 1\n", 0}});

    // The tap in the middle of the screen would raise the level above 1 if it reached the hero.
    game.press("button_end").press("button_braveParaShow").tap({320, 500});
    EXPECT_EQ(game.data().getLv(), 1) << "the window covers the hero";
    turnThrough({{"Devil lord Castle 380", 0},
                 {"Herbx3\n", 0},
                 {"Add Quest 1\n?????:Unlock by 500 people\n", 0},
                 {"Tap Lv +0", 3},
                 {"Getting Lv in Quest +4times", 4}});
}

TEST(ParaWindow, AnyNameFitsAndIsStored) {
    // Twelve kana are cut to ten and 500 letters to 20, as a limit of 20 columns gives when a kana
    // takes two. Quotes, a backslash, braces and emoji must come back from storage unchanged.
    const std::pair<std::string, std::string> cases[]{
        {"", ""},
        {"ゆうしゃのなかのゆうしゃ", "ゆうしゃのなかのゆう"},
        {std::string(500, 'W'), std::string(20, 'W')},
        {"😀\"\\{}😀", "😀\"\\{}😀"},
    };
    for (const auto& [typed, kept] : cases) {
        Game game{savedWith()};
        game.press("button_braveParaShow");
        typeName(game, typed);
        EXPECT_THAT(game.look().overflow, IsEmpty());
        game.press("button_close");
        EXPECT_EQ(BraveCtr::find().text_name->text(), kept);
        EXPECT_THAT(game.look().overflow, IsEmpty());
        game.kill();
        game.start();
        EXPECT_THAT(storedNames(game), ElementsAre(kept));
    }
}

TEST(ParaWindow, RenamingAKeptHeroChangesItsSlotButNotTheHomeScreen) {
    Game game{threeHeroes(false)};
    game.open(GameScene::BOX).press("button_set:1");
    typeName(game, "Zoe");
    game.press("button_close").frames(2);
    EXPECT_TRUE(game.look().shows("Zoe"));
    EXPECT_EQ(BraveCtr::find().text_name->text(), "Brave");
    EXPECT_THAT(storedNames(game), ElementsAre("Brave", "Zoe", "Pip"));
}

}  // namespace
}  // namespace quib
