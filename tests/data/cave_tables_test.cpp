/*
 * Checks the cave minigame's theme, monster and skill tables against each other and against the
 * limits of the screen. Each test loads its own CaveTables and wraps the table it judges in a
 * TableCheck, which takes the row and column to blame with each rule. The tables form a chain: a
 * theme row names its boss and its monsters by id, and a monster row names its skills by id. The
 * last test walks that whole chain to see which skill types a player can get.
 */
#include "minigames/cave/cave_tables.h"

#include <map>
#include <set>

#include "data/table_check.h"

namespace quib {
namespace {

using Floor = CaveTables::Floor;
using Monster = CaveTables::Monster;
using Skill = CaveTables::Skill;

/// In half-width characters. With the longest wording around them, the two names fill a row of the message window.
constexpr int NAME_WIDTH = 16;

// Takes the two columns as parameters so that the monster and the skill tables can share it. A
// name exactly NAME_WIDTH wide still passes.
void expectShortNames(const TableCheck& check, int id, MyDataLib::Column japanese, MyDataLib::Column english) {
    for (const auto column : {japanese, english}) {
        check.expect(MyWork::lengthB(check.table().text(id, column)) <= NAME_WIDTH, id, column, "is too long");
    }
}

TEST_F(Data, TheCavesThemesUseEveryGimmickStartingWithNone) {
    const CaveTables tables;
    const TableCheck check(tables.lib_d);
    // Each gimmick column is paired with its highest value; 0 means that the theme goes without
    // it.
    for (const auto& [column, highest] : std::map<Floor, int>{{Floor::GIMMICK_STEPS, 4},
                                                              {Floor::GIMMICK_POISON, 1},
                                                              {Floor::GIMMICK_DARK, 2},
                                                              {Floor::GIMMICK_DEVIL, 2}}) {
        std::set<int> used;
        for (int id = 10; id <= 100; id += 10) {
            // The first theme, row 10, gets the range 0 to 0, so it must be free of all four
            // gimmicks.
            check.expectWithin(id, column, 0, id == 10 ? 0 : highest);
            used.insert(tables.lib_d.get(id, column));
        }
        // With the values held to 0 through highest, counting the distinct ones proves that none
        // is left out: GIMMICK_STEPS needs five, 0 to 4. The fault belongs to no single theme, so
        // it is reported on the last row.
        check.expect(std::ssize(used) == highest + 1, 100, column, "leaves a value that no theme uses");
    }

    for (int id = 10; id <= 100; id += 10) {
        const auto cell = [&](Floor column) { return tables.lib_d.get(id, column); };
        // Equal bounds demand one exact value: theme 30 must have monster 3 as its boss.
        check.expectWithin(id, Floor::BOSS, id / 10, id / 10);
        // The loop below passes over zeros, so the first slot needs this check of its own.
        check.expectRowOf(id, Floor::MONSTER1, tables.lib_m);
        for (const Floor column : CaveTables::MONSTER_COLUMNS) {
            if (cell(column) == 0) continue;
            check.expectRowOf(id, column, tables.lib_m);
            // Monsters 1 to 10 are the themes' bosses by the rule above, so an ordinary slot must
            // name a higher id.
            check.expect(cell(column) > CAVE_THEMES, id, column, "is a boss");
        }
        // All three set the floor's power-up level, and darkness would overrule the others on every visit.
        const bool statues = cell(Floor::GIMMICK_DEVIL) > 0 || cell(Floor::GIMMICK_STEPS) == 4;
        check.expect(!statues || cell(Floor::GIMMICK_DARK) == 0, id, Floor::GIMMICK_DARK, "must be 0 beside statues");
    }
}

TEST_F(Data, EveryCaveMonsterCanFightAndCarriesItsRole) {
    const CaveTables tables;
    const TableCheck check(tables.lib_m);
    check.expectRows(1, CaveMonster::BLUE_STATUE);
    for (const int id : tables.lib_m.ids()) {
        const std::string picture = "img/enemy/dan_e" + std::to_string(id);
        check.expectSprite(id, Monster::ID, picture);
        // Rare monsters need a second picture beside the normal one.
        if (CaveMonster::isRare(id)) check.expectSprite(id, Monster::ID, picture + "_2");
        expectShortNames(check, id, Monster::NAME, Monster::NAMEEN);
        check.expectWithin(id, Monster::ELEMENT, 0, 5);
        for (const Monster column : {Monster::HPNUM, Monster::POWERNUM}) check.expectWithin(id, column, 1, 200);
        // Unlike the monster's own numbers, these two may be negative.
        for (const Monster column : {Monster::HPNUM_PARTY, Monster::POWERNUM_PARTY})
            check.expectWithin(id, column, -20, 50);
        for (const Monster column : {Monster::ONIGIRI_DROPPER, Monster::BEPARTY_PER, Monster::BEPARTY_ONIGIRIUP_PER}) {
            check.expectWithin(id, column, 0, 100);
        }
        check.expectWithin(id, Monster::ONIGIRI_NUM, 1, 20);

        // Pins a column to one value. A bool arrives as 1 or 0, so the key carrier must have 1 in
        // KEYMONSTER and every other monster 0.
        const auto expectRole = [&](Monster column, int value) { check.expectWithin(id, column, value, value); };
        expectRole(Monster::KEYMONSTER, id == CaveMonster::KEY_CARRIER);
        expectRole(Monster::DARKMONSTER, id == CaveMonster::DARK_KEEPER);
        const bool statue = id >= CaveMonster::DEVIL_STATUE && id <= CaveMonster::BLUE_STATUE;
        // Statues are numbered from 1 in id order, starting at DEVIL_STATUE; all other monsters
        // must have 0.
        expectRole(Monster::STATUE, statue ? id - CaveMonster::DEVIL_STATUE + 1 : 0);

        bool ended = false;
        for (const Monster column : CaveTables::SKILL_COLUMNS) {
            const bool empty = tables.lib_m.get(id, column) == 0;
            if (!empty) check.expectRowOf(id, column, tables.lib_ms);
            check.expect(empty || !ended, id, column, "comes after a 0, where the skill window stops");
            // Once a slot is empty the flag stays set, so the skills must fill the slots from the
            // front: two skills and then a 0 pass, but a skill after a 0 fails.
            ended = ended || empty;
        }
    }
}

TEST_F(Data, EveryCaveSkillTypeIsOnAMonsterThatCanBeRecruited) {
    const CaveTables tables;
    const TableCheck check(tables.lib_ms);
    // The numbers 16 to 29 lie between the two groups and belong to no type.
    const auto isType = [](int type) { return (type >= 1 && type <= 15) || (type >= 30 && type <= 35); };
    for (const int id : tables.lib_ms.ids()) {
        check.expect(isType(tables.lib_ms.get(id, Skill::TYPE)), id, Skill::TYPE, "is no type of skill");
        check.expectWithin(id, Skill::PARAM, 1, 200);
        expectShortNames(check, id, Skill::NAME, Skill::NAMEEN);
    }

    for (int type = 1; type <= static_cast<int>(CaveSkillType::LURE); ++type) {
        // The monsters that the themes name are met in every run.
        bool found = false;
        for (const int theme : tables.lib_d.ids()) {
            for (const Floor column : CaveTables::MONSTER_COLUMNS) {
                const int id = tables.lib_d.get(theme, column);
                // A monster that never joins the party cannot bring its skill to the player, so it
                // does not count.
                if (id == 0 || tables.lib_m.get(id, Monster::BEPARTY_PER) == 0) continue;
                found = found || tables.getMonsterSkill(id, static_cast<CaveSkillType>(type)) != 0;
            }
        }
        // The comparison works both ways: a real type must be found, and a number in the gap must
        // not be.
        EXPECT_EQ(found, isType(type)) << tables.lib_m.path() << ", skill type " << type;
    }
}

}  // namespace
}  // namespace quib
