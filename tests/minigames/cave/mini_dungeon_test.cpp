/*
 * Drives the mini-dungeon with button presses, keys and taps, and checks the save, the screen and
 * the sounds afterwards. In nearly every test a small sketched floor is written into the save
 * before the scene opens, so the screen builds itself from that save. The tests then compare the
 * live data behind the screen with what is drawn, or read back what saved() returns. One long test
 * has no sketch and leaves the playing to CavePlayer, across a restart.
 */
#include <gmock/gmock.h>

#include "minigames/cave/cave_player.h"
#include "minigames/cave/cave_setup.h"

namespace quib {
namespace {

using testing::IsEmpty;

constexpr Vec2 ON_THE_MAP{320, 300};
constexpr const char* GO_LEFT = "main_buttonMove:1";
constexpr const char* GO_RIGHT = "main_buttonMove:3";
constexpr const char* ATTACK = "button_battleCommand:0";

/// A game that has just passed the entrance of a sketched floor.
class Visit {
public:
    explicit Visit(const CaveSketch& sketch, const std::function<void(SaveData&)>& edit = {})
        : game(savedWith([&](SaveData& sd) {
              // The edit runs last, so a test can override whatever the level and the sketch have
              // put into the save.
              unlockEverything(sd);
              setLevel(sd, 400'000);
              sketch.applyTo(sd);
              if (edit) edit(sd);
          })) {
        enter();
    }
    ~Visit() { EXPECT_THAT(game.look().missing, IsEmpty()); }

    void enter() {
        CavePlayer player(game.open(GameScene::MINIDUNGEON));
        player.playUntil([] { return true; });
        cave = player.cave();
    }
    /// Taps the text on.
    Game& readUntil(const std::function<bool()>& done) {
        // The cap keeps a condition that never comes true from looping forever.
        for (int taps = 0; taps < 1000 && !done(); ++taps) game.tap(ON_THE_MAP);
        game.until(done, 1);
        return game;
    }
    Game& readUntilOffered(const std::string& button) {
        return readUntil([&] { return game.offers(button); });
    }
    Game& readUntilIdle() {
        return readUntil([&] { return cave->isIdle(); });
    }
    /// Attacks until the battle offers that button, or is over.
    Game& fightUntil(const std::string& button) {
        // The reference is tested before isIdle(), because a lost battle closes the screen and
        // empties it. A button name that is never offered makes this fight on to the end.
        while (!game.offers(button) && cave && !cave->isIdle()) {
            game.offers(ATTACK) ? game.press(ATTACK) : game.tap(ON_THE_MAP);
        }
        return game;
    }
    SaveData& sd() { return game.data().sd; }

    Game game;
    // Empties itself when the mini-dungeon closes, which is what the waits for !cave rely on.
    Ref<MiniDungeon> cave;
};

TEST(MiniDungeon, AllHundredFloorsThroughTapsWithARestartOnTheWay) {
    Game game{savedWith([](SaveData& sd) {
        unlockEverything(sd);
        setLevel(sd, 30'000'000);
        sd.minid_firstHelp = false;
    })};
    CavePlayer first(game.open(GameScene::MINIDUNGEON));
    const auto holdsAMushroom = [&] { return first.cave()->run().isHaveItem(CaveItem::MUSHROOM); };
    first.playUntil(holdsAMushroom);
    // A copy by value, because the restart and the second player change the data it is compared
    // with.
    const MiniDungeonSaveData left = *game.data().sd.minid_data;
    EXPECT_EQ(left.floor, 41);

    game.restart();
    CavePlayer second(game.open(GameScene::MINIDUNGEON));
    const SaveData& sd = game.data().sd;
    EXPECT_EQ(sd.minid_data->map_object, left.map_object);
    EXPECT_EQ(sd.minid_data->bravePos, left.bravePos);
    EXPECT_EQ(second.cave()->itemBar->itemNum(), 1);
    EXPECT_EQ(sd.minid_party.size(), 6);
    // Pointers are compared: the hero in the party has to be the very object that the game keeps
    // as its hero, or wounds from the cave would not reach it.
    EXPECT_EQ(sd.minid_party[0], game.data().getBraveData().cData);
    second.play();

    const SaveData saved = game.saved();
    EXPECT_EQ(saved.minid_f, 100);
    EXPECT_TRUE(saved.minid_clear && saved.minid_clear50 && saved.daimao_miniDungeon);
    EXPECT_TRUE(saved.ango[SaveData::PassCode::CAVE]);
    EXPECT_EQ(saved.minid_clearNum, 1);
    EXPECT_THAT(game.look().missing, IsEmpty());
    EXPECT_THAT(game.log, IsEmpty());
}

// The window is 11 tiles wide with the hero in the middle, so it reaches 5 columns to either side.
// Four presses lead from column 6 to column 2, with the monster in column 7 still 5 away; the key
// step to column 1 makes it 6, and its tile goes.
TEST(MiniDungeon, TheMapFollowsButtonsAndKeysAndRebuildsMonstersFromTheirRecords) {
    Visit visit({.rows = {"......@M"}, .floor = 85, .theme = 9});
    const MyWork::TilePos monster{7, 0};
    MiniDungeonMap& map = *visit.cave->mapctr;
    visit.sd().minid_data->enemys[0]->damage(400);
    for (int step = 0; step < 4; ++step) visit.game.press(GO_LEFT);
    EXPECT_NE(map.getEnemy(monster), nullptr);
    visit.game.key(Key::LEFT).frames(1).key(Key::UP).seconds(0.5f);
    EXPECT_EQ(visit.sd().minid_data->bravePos, MyWork::TilePos(1, 0));
    EXPECT_EQ(map.getEnemy(monster), nullptr);
    EXPECT_EQ(map.rect_layer_map->children().size(), 11 * 9);

    visit.game.press(GO_RIGHT).seconds(0.5f);
    const auto* tile = map.getEnemy(monster);
    ASSERT_NE(tile, nullptr);
    // The sketched monster's 1000 HP less the 400 taken before the first step: the wound is kept
    // in the record and outlasts the tile.
    EXPECT_EQ(tile->gauge->now, 600);
    EXPECT_EQ(tile->node().position + map.this_rect->position, (Vec2{5 * 48, 0}));

    const auto& wall = *map.rect_layer_map->children().front()->get<MiniDungeonMapTipCtr>().img_self;
    // Copied, because wall refers to the live image, whose sprite is about to change.
    const Sprite wave = wall.sprite;
    visit.game.seconds(0.26f);
    EXPECT_NE(wall.sprite, wave);
}

TEST(MiniDungeon, TheWholeWindowFitsTheScreenBeforeAndAfterAStepAndABattle) {
    Visit visit({.rows = {"..@M"}, .monsterHp = 1});
    MiniDungeonMap& map = *visit.cave->mapctr;
    const Node& viewport = *map.node().parent();
    const auto expectWholeWindow = [&](const char* when) {
        constexpr float HAIR = 0.5f;
        const Rect seen = viewport.toWorld().bounds(viewport.rect());
        EXPECT_LE(seen.width, CANVAS_SIZE.x + 2 * HAIR) << when;
        EXPECT_LE(seen.height, CANVAS_SIZE.y) << when;
        std::vector<Rect> cells;
        for (const auto& tile : map.rect_layer_map->children()) {
            // Tiles on their way out can still be children and would make the count too high.
            if (tile->isDoomed()) continue;
            const Vec2 cell{MiniDungeonMap::tileSizeW, MiniDungeonMap::tileSizeH};
            cells.push_back(map.rect_layer_map->toWorld().bounds(Rect::around(tile->position, cell)));
        }
        // This also keeps cells.front() from reading an empty list. Inside a lambda a failed
        // assertion leaves only the lambda, so the rest of the test still runs.
        ASSERT_EQ(cells.size(), MiniDungeonMap::tileW * MiniDungeonMap::tileH) << when;
        Rect window = cells.front();
        for (const Rect& cell : cells) {
            window =
                Rect::between({std::min(window.x, cell.x), std::min(window.y, cell.y)},
                              {std::max(window.high().x, cell.high().x), std::max(window.high().y, cell.high().y)});
        }
        // All of every cell is seen, and nothing beyond them.
        for (const float gap :
             {window.x - seen.x, window.y - seen.y, seen.high().x - window.high().x, seen.high().y - window.high().y}) {
            // A gap above zero shows something beyond the cells, and one below zero cuts a cell
            // off.
            EXPECT_NEAR(gap, 0, HAIR) << when;
        }
    };

    expectWholeWindow("at the floor's start");
    visit.game.press(GO_LEFT).seconds(0.5f);
    expectWholeWindow("after a step");
    // The first press undoes the step to the left, and the second runs into the monster in column
    // 3.
    visit.game.press(GO_RIGHT).press(GO_RIGHT);
    constexpr const char* LET_GO = "button_battle_nakama_notadd";
    if (visit.fightUntil(LET_GO).offers(LET_GO)) visit.game.press(LET_GO);
    visit.readUntilIdle().seconds(1);
    EXPECT_EQ(map.getEnemy({3, 0}), nullptr) << "the battle is won";
    expectWholeWindow("after a battle");
}

// One step puts the hero on the box. While its question is open, neither the RIGHT key nor a party
// icon may have an effect: a hero who had moved on to column 2 would no longer have the box
// underfoot.
TEST(MiniDungeon, CancelLeavesASkullBoxAndTheQuestionLocksTheField) {
    Visit visit({.rows = {"@o."}, .floor = 4, .object = CaveObject::SKULL_BOX, .party = {11}});
    visit.game.press(GO_RIGHT);
    visit.readUntilOffered("button_eventSys:1").key(Key::RIGHT).press("button_partyIcon:2").press("button_eventSys:1");
    EXPECT_TRUE(visit.cave->isIdle());
    EXPECT_EQ(visit.cave->run().floor().main_checkObject(), CaveObject::SKULL_BOX);

    // Refusing leaves the hero standing on the box, so it takes a step off and back on to be asked
    // again.
    visit.game.press(GO_LEFT).press(GO_RIGHT);
    visit.readUntilOffered("button_eventSys:0").press("button_eventSys:0");
    EXPECT_EQ(visit.readUntilIdle().saved().minid_data->map_object[1][0], 0);
}

TEST(MiniDungeon, LeavingFloor99LightsTheLastFloorAndOnlyThatClosesTheCave) {
    Visit visit({.rows = {"@o"}, .floor = 99}, [](SaveData& sd) { sd.minid_data->dark = true; });
    EXPECT_TRUE(visit.cave->darkCtr->node().isShown());
    visit.game.press(GO_RIGHT).press("button_eventSys:0");
    EXPECT_TRUE(visit.readUntilIdle().look().shows("B100F"));
    EXPECT_FALSE(visit.cave->darkCtr->node().isShown());
    EXPECT_EQ(visit.game.audio.tune, "sound/bgm/minidungeon/dan_4");

    // Written into the live save while the screen shows the old floor, so the cave has to be left
    // and entered again to show the new one.
    CaveSketch{.rows = {"@o"}, .floor = 100}.applyTo(visit.sd());
    visit.game.press("button_end");
    visit.enter();
    visit.game.press(GO_RIGHT).press("button_eventSys:0").until([&] { return visit.game.look().shows("[dunmarsh]"); });
    EXPECT_EQ(visit.game.audio.tune, "sound/bgm/fan_miniclear");
    visit.readUntil([&] { return !visit.cave; });
}

// The hero and five monsters fill the party. Icons count from 1 with the hero first. Icon 1 leads
// back to the question, so the add button is pressed once more; icon 3, tapped twice, gives up
// monster 12.
TEST(MiniDungeon, AFullPartyMakesRoomForARecruitOrThinksAgain) {
    Visit visit({.monster = 15, .monsterHp = 1, .monsterPower = 1, .party = {11, 12, 13, 14, 11}},
                [](SaveData& sd) { sd.minid_nakamaPerUp = 100; });
    visit.game.press(GO_RIGHT);
    visit.fightUntil("button_battle_nakama_add").press("button_battle_nakama_add").press("button_partyIcon:1");
    visit.game.press("button_battle_nakama_add").press("button_partyIcon:3").press("button_partyIcon:3");
    visit.readUntilIdle();

    std::vector<int> ids;
    for (const auto& member : visit.game.saved().minid_party) ids.push_back(member->ID);
    EXPECT_THAT(ids, testing::ElementsAre(1000, 11, 13, 14, 11, 15));
    EXPECT_EQ(visit.cave->mapctr->getEnemy({1, 0}), nullptr);
}

// Icon 1 is the hero's, so icon 2 belongs to monster 55. The answer remove:1 keeps all three
// members, while remove:0 sends 55 away; 12 then moves up and icon 3 is gone.
TEST(MiniDungeon, IconsShowSkillsAndSendMonstersAway) {
    Visit visit({.party = {55, 12}});
    EXPECT_FALSE(visit.game.offers("button_partyIcon:4"));
    EXPECT_TRUE(visit.game.press("button_partyIcon:1").frames(1).look().shows("Element Ward\nGood Nose"));
    visit.game.press("button_party_skill").press("button_partyIcon:2").press("button_party_remove:1");
    EXPECT_EQ(visit.sd().minid_party.size(), 3);
    visit.game.press("button_partyIcon:2").press("button_party_remove:0").until([&] { return visit.cave->isIdle(); });
    EXPECT_EQ(visit.game.saved().minid_party.back()->ID, 12);
    EXPECT_FALSE(visit.game.offers("button_partyIcon:3"));
}

TEST(MiniDungeon, EveryMonstersSkillWindowFitsInBothLanguages) {
    Visit visit({});
    const CaveTables& tables = visit.cave->run().tables;
    auto& icon = *visit.cave->partyCtr.back();
    for (const bool english : {false, true}) {
        language::english = english;
        for (const int id : tables.lib_m.ids()) {
            icon.init(tables, id, 1, 1);
            icon.onWindow();
            EXPECT_THAT(visit.game.look().overflow, IsEmpty());
        }
    }
}

TEST(MiniDungeon, EscapeKeepsTheEnemyHurtAndDefeatClosesTheCave) {
    // A million HP keeps the hero from winning. The one point of damage marks the enemy as hurt
    // from the start, so isHpMax() tells whether something has healed it.
    Visit visit({.theme = 1, .monster = 1, .monsterHp = 1'000'000, .monsterPower = 30}, [](SaveData& sd) {
        sd.minid_onigiri = 0;
        sd.minid_data->monsterRecover = true;
        sd.minid_data->enemys[0]->damage(1);
    });
    visit.game.press(GO_RIGHT).press("button_battleCommand:1");
    EXPECT_EQ(visit.game.audio.effects.back(), "sound/se/cancel");
    EXPECT_EQ(visit.game.audio.tune, "sound/bgm/minibattle/bgm_boss");
    visit.game.press("button_battleCommand:3");
    visit.readUntilIdle();
    EXPECT_FALSE(visit.sd().minid_data->enemys[0]->isHpMax());

    visit.game.press(GO_RIGHT);
    // No button has this name, so the fight runs to its end, which is the hero's defeat.
    const SaveData saved = visit.fightUntil("nothing").untilScene(GameScene::LEVELUP).saved();
    EXPECT_TRUE(saved.brave[0]->cData->isDead());
    EXPECT_TRUE(saved.minid_data->enemys[0]->isHpMax()) << "the blue seal heals it";
}

TEST(MiniDungeon, ARiceBallHealsInTheFieldAndASwampCanEndTheVisit) {
    Visit visit({.rows = {"@~"}}, [](SaveData& sd) { sd.minid_party[0]->setPara(CharacterData::Para::HP, 1); });
    CharacterData& hero = *visit.game.data().getBraveData().cData;
    const int before = hero.getHp();
    visit.game.press("button_onigiri");
    EXPECT_TRUE(visit.readUntilIdle().look().shows("x2"));
    // Half of the maximum is added, rounded down: a hero with 1 HP of 1001 would get 501.
    EXPECT_EQ(hero.getHp(), before + hero.getHpMax() / 2);
    EXPECT_EQ(visit.cave->partyCtr[0]->gauge_hp->now, hero.getHp());

    hero.setPara(CharacterData::Para::HP, 1);
    visit.game.press(GO_RIGHT).until([&] { return visit.game.look().shows("Brave fell down!!"); });
    visit.readUntil([&] { return !visit.cave; });
    EXPECT_TRUE(hero.isDead());
}

}  // namespace
}  // namespace quib
