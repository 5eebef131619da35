/*
 * Checks the floors that CaveGenerator makes and how a run is started, resumed and repaired. The
 * fixture enters a run first, so that there is a floor to look at; generate then swaps in a floor
 * of a chosen depth and theme, and the count helpers go over its cells. The later tests write a
 * saved state with CaveSketch, alter it and call run.enter(), which returns true when it had to
 * make the floor anew and false when it took up the saved one.
 */
#include "minigames/cave/cave_generator.h"

#include <map>
#include <set>

#include "minigames/cave/cave_fixture.h"

namespace quib {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::UnorderedElementsAre;
using TilePos = MyWork::TilePos;

class CaveGeneration : public CaveRules {
protected:
    CaveGeneration() { run.enter(); }

    int count(CaveObject object) const {
        return countCells([&](TilePos cell) { return run.floor().main_event(cell) == object; });
    }
    int countMonster(int id) const {
        return countCells([&](TilePos cell) { return run.floor().enemyAt(cell) == id; });
    }
    int countCells(const std::function<bool(TilePos)>& holds) const {
        int cells = 0;
        run.floor().forEachCell([&](TilePos cell) { cells += holds(cell); });
        return cells;
    }
    // Replaces the floor alone. The run's own floor number, party and items stay as they were, so
    // f need not match sd.minid_f.
    void generate(int f, int theme) { sd.minid_data = CaveGenerator(run, f, theme).generate().floor; }
};

TEST_F(CaveGeneration, EachThemeBringsItsGimmicks) {
    using enum CaveObject;
    // The maps name just what matters for a theme, and a count of 0 demands that the thing is
    // absent.
    struct Case {
        int theme;
        std::map<CaveObject, int> objects;
        std::map<int, int> monsters;
        int monsterUp;
    };
    for (const Case& c : std::vector<Case>{{1, {{STAIRS, 1}, {RED_GRASS, 0}}, {}, 0},
                                           {2, {{STAIRS, 0}, {KEYED_STAIRS, 1}, {KEY, 1}}, {}, 0},
                                           {3, {{TORCH, 1}}, {{52, 0}}, 1},
                                           {4, {{KEYED_STAIRS, 1}, {KEY, 0}}, {{51, 1}, {59, 1}}, 2},
                                           {7, {{GRASSY_STAIRS, 1}, {MUSHROOM, 3}, {RED_GRASS, 1}}, {}, 0},
                                           {8, {{TORCH, 0}}, {{52, 1}}, 1},
                                           {9, {}, {{60, 1}}, 2},
                                           {10, {{SEALED_STAIRS, 1}}, {{61, 3}}, 3}}) {
        SCOPED_TRACE(c.theme);
        // Floor 63 is no boss floor, where the stairs expected here would be missing.
        generate(63, c.theme);
        for (const auto& [object, number] : c.objects) EXPECT_EQ(count(object), number);
        for (const auto& [id, number] : c.monsters) EXPECT_EQ(countMonster(id), number);
        const CaveFloor floor = run.floor();
        EXPECT_EQ(floor->monsterUp, c.monsterUp);
        EXPECT_EQ(floor->dark, c.theme == 3 || c.theme == 8);
        EXPECT_EQ(floor->monsterAppear, c.theme == 9);
        EXPECT_EQ(floor->monsterRecover, c.theme == 10);
        // The swamp covers 42 percent of the open cells, rounded down: 101 open cells would give
        // 42.
        const int open = countCells([&](TilePos cell) { return floor.isFloor(cell); });
        EXPECT_EQ(countCells([&](TilePos cell) { return floor.isPoison(cell); }),
                  c.theme == 7 || c.theme == 9 ? open * 42 / 100 : 0);
    }
}

TEST_F(CaveGeneration, MazesGrowWithTheDepth) {
    const auto sidesOf = [&](int f) {
        std::set<int> sides;
        // The set keeps each side once and in order, so the lists below demand that every listed
        // size turns up within 100 floors and no other does. Sizes start small again after floor
        // 50.
        for (int i = 0; i < 100; ++i) sides.insert(CaveGenerator(run, f, 1).generate().floor->mapW);
        return sides;
    };
    EXPECT_THAT(sidesOf(5), ElementsAre(11));
    EXPECT_THAT(sidesOf(50), ElementsAre(11, 13, 15, 17, 19));
    EXPECT_THAT(sidesOf(51), ElementsAre(13));
    EXPECT_THAT(sidesOf(100), ElementsAre(13, 15, 17, 19, 21, 23, 25));
}

TEST_F(CaveGeneration, ABossFloorHasItsBossAndItsRareMonsterButNoStairs) {
    // Puts the rare monster of the first entry on floor 20, so that it has to share the floor with
    // the boss.
    sd.minid_raremonf[0] = 20;
    generate(20, 4);
    EXPECT_EQ(countCells([&](TilePos cell) { return isStairs(run.floor().main_event(cell)); }), 0);
    EXPECT_EQ(countMonster(sd.minid_raremonid), 1);
    EXPECT_EQ(countMonster(4), 1);
    // Each record must agree with the grid: the cell that it names holds its ID, and the boss mark
    // belongs to monster 4 alone.
    for (const auto& enemy : run.floor()->enemys) {
        EXPECT_EQ(enemy->minid_boss, enemy->ID == 4);
        EXPECT_EQ(run.floor().enemyAt(*enemy->minid_pos), enemy->ID);
        EXPECT_EQ(enemy->getHp(), 200 * run.tables.lib_m.get(enemy->ID, CaveTables::Monster::HPNUM));
    }
}

TEST_F(CaveGeneration, ThemesChangeAfterEachBossAndAreShuffledInLaterRuns) {
    EXPECT_THAT(sd.minid_f_order, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    // Floors 2 to 10 keep the first theme, and floor 11 is the first to show the second.
    for (int f = 2; f <= 11; ++f) {
        run.upFloor();
        EXPECT_EQ(run.floor()->mapType, f <= 10 ? CaveTheme::GRASSLAND : CaveTheme::FOREST) << f;
    }

    // Leftovers that the next run must clear: the key and the companion go, and the rice balls
    // return to 3.
    run.addItem(CaveItem::KEY);
    run.party.addParty(11);
    sd.minid_onigiri = 1;
    gd.resetWhenNewBrave();
    run.enter();
    EXPECT_FALSE(std::ranges::is_sorted(sd.minid_f_order));
    EXPECT_THAT(sd.minid_f_order, UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(sd.minid_f_order[9], 10);
    EXPECT_EQ(std::set(sd.minid_raremonf.begin(), sd.minid_raremonf.end()).size(), 10);
    EXPECT_EQ(run.party.size(), 1);
    EXPECT_EQ(sd.minid_onigiri, 3);
    EXPECT_FALSE(run.isHaveItem(CaveItem::KEY)) << "the key of the last run";
}

TEST_F(CaveGeneration, ThePartysSkillsAreNotedInTheOrderOfTheirUse) {
    // They take places 1, 2 and 3 behind the hero, yet the list reads 3, 2, 1, so it does not
    // follow the order of joining.
    run.debug_addParties({45, 14, 27});  // Boxes, rice balls, special monsters
    run.upFloor();
    EXPECT_THAT(run.makeDungeon_useSkillList,
                ElementsAre(Field(&CaveSkill::member, 3), Field(&CaveSkill::member, 2), Field(&CaveSkill::member, 1)));
}

TEST_F(CaveGeneration, MonstersAppearOnlyWhereThereIsRoomAndBringTheirOwnRecord) {
    // Hero, monster and object fill all three cells, so nothing can appear until the monster is
    // removed.
    CaveSketch{.rows = {"@Mo"}}.applyTo(sd);
    EXPECT_EQ(run.appearedEnemy(3), 0);
    run.floor().removeEnemy(11);
    EXPECT_EQ(run.appearedEnemy(3), 1);
    // The newcomer stands where the old monster stood, and the lookup by cell must find the living
    // record.
    EXPECT_FALSE(run.floor().getEnemyData({1, 0})->isDead());
}

TEST_F(CaveGeneration, ResumingRefitsThePartyAndHealsItOnlyWithAHealthyHero) {
    CaveSketch{.party = {13}}.applyTo(sd);
    run.party[1].setPara(Para::HP, 7);
    setLevel(sd, 2 * LEVEL);
    // One point below full is enough to withhold the healing: the companion's maximum doubles with
    // the level, but its 7 HP stay. Once the hero is full, the same call fills the companion to
    // 2000.
    run.party.hero().damage(1);
    EXPECT_FALSE(run.enter());
    EXPECT_EQ(run.party[1].getHpMax(), 2000);
    EXPECT_EQ(run.party[1].getHp(), 7);

    run.party.hero().recoverHpPer(100);
    run.enter();
    EXPECT_EQ(run.party[1].getHp(), 2000);
}

TEST_F(CaveGeneration, ABossFloorWithoutABossGetsStairs) {
    CaveSketch{.rows = {"@."}, .floor = 10}.applyTo(sd);
    run.enter();
    // This reads the hero's own cell, so the stairs have been put under the hero.
    EXPECT_EQ(run.floor().main_checkObject(), CaveObject::STAIRS);
}

TEST_F(CaveGeneration, AFloorThatDoesNotFitIsLoggedAndMadeAnew) {
    // Each entry spoils one thing in a sound record. The unknown monster is written to both the
    // grid and its record, so that the two still agree and the ID alone is at fault.
    const std::map<std::string, std::function<void()>> faults{
        {"missing", [&] { sd.minid_data = nullptr; }},
        {"short layer", [&] { sd.minid_data->map_poison.back().clear(); }},
        {"wrong size", [&] { sd.minid_data->mapW = INT_MAX; }},
        {"no hero", [&] { sd.minid_data->bravePos.reset(); }},
        {"hero outside",
         [&] {
             sd.minid_data->bravePos = TilePos{-1, 0};
         }},
        {"unknown theme", [&] { sd.minid_data->floorID = 15; }},
        {"unknown object", [&] { sd.minid_data->map_object[0][0] = 99; }},
        {"unknown monster", [&] { sd.minid_data->map_enemy[1][0] = sd.minid_data->enemys[0]->ID = 999; }},
        {"no monster record", [&] { sd.minid_data->enemys.clear(); }}};
    for (const auto& [name, spoil] : faults) {
        SCOPED_TRACE(name);
        // The record is drawn anew before each fault, and the log is emptied, so that one entry
        // afterwards belongs to this fault.
        CaveSketch{.floor = 21, .theme = 3, .party = {13}}.applyTo(sd);
        game.log.clear();
        spoil();
        EXPECT_TRUE(run.enter());
        EXPECT_EQ(game.log.size(), 1);
        // The depth, the theme and the companion outlive the lost floor: floor 21 is in block 2,
        // whose theme is 3.
        EXPECT_EQ(run.floor()->floor, 21);
        EXPECT_EQ(run.floor()->mapType, CaveTheme::CAVE);
        EXPECT_EQ(count(CaveObject::STAIRS), 1);
        EXPECT_EQ(run.party.size(), 2);
    }
}

TEST_F(CaveGeneration, APartyThatDoesNotFitKeepsItsSoundMembers) {
    CaveSketch{.party = {11, 12, 13, 14, 15, 16, 17}}.applyTo(sd);
    // Place 2 is monster 12, which is dropped as unknown, so 13 moves up. Hero and six monsters
    // would still be seven, and the party holds six, so 17 is cut as well.
    run.party[2].ID = 999;
    // Neither value is compared afterwards. The climb to the last floor shows that floors can
    // still be made from the repaired record.
    sd.minid_f_order[1] = -4;
    sd.minid_raremonid = 999;
    EXPECT_FALSE(run.enter());
    ASSERT_EQ(run.party.size(), 6);
    EXPECT_EQ(run.party[2].ID, 13);
    while (sd.minid_f < MINIGAME_FLOORS) run.upFloor();

    sd.minid_party.clear();
    run.enter();
    // An empty party gets the hero back as the same shared record, not as a copy.
    EXPECT_THAT(sd.minid_party, ElementsAre(gd.getBraveData().cData));
}

}  // namespace
}  // namespace quib
