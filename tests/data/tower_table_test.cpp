/*
 * Checks the tower's monster table against the limits that the code sets. One test looks at each
 * monster's figures and ability, the other at how monsters are spread over the floors. Both gather
 * a set while they go through the rows, and judge only afterwards whether anything is left
 * uncovered.
 */
#include <fmt/core.h>

#include <set>

#include "data/table_check.h"
#include "minigames/tower/tower_run.h"

namespace quib {
namespace {

using Para = MiniBattleDataLib::Para;
using Ability = MiniBattleDataLib::Ability;

TEST_F(Data, EveryTowerMonsterCanFight) {
    const MiniBattleDataLib monsters(TOWER_TABLE);
    const TableCheck check(monsters);
    std::set<Ability> abilities;
    for (int id : monsters.ids()) {
        check.expectWithin(id, Para::ID, 1, MiniBattleSaveData::MONSTER_SLOTS - 1);
        check.expectSprite(id, Para::ID, fmt::format("img/enemyL/dan_e{}@2x", id));
        check.expectWithin(id, Para::TE_NUM, 1, 10);
        check.expectWithin(id, Para::TE_ORDER, 0, 2);
        check.expectWithin(id, Para::RANDOMP_NUM, 0, monsters.get(id, Para::TE_NUM));
        // The comparison serves as the lower bound: 1 if RANDOMP_NUM is above 0, so that a type
        // must be given, and otherwise 0.
        check.expectWithin(id, Para::RANDOMP_TYPE, monsters.get(id, Para::RANDOMP_NUM) > 0, 2);
        check.expectWithin(id, Para::ATTACK_NUM, 1, 20);
        check.expectWithin(id, Para::DIFENSE_NUM, 1, 20);
        check.expectWithin(id, Para::ABILITY_ID, 0, static_cast<int>(Ability::TE_CHANGE_BRAVE));
        const auto ability = monsters.as<Ability>(id, Para::ABILITY_ID);
        // Any ability but NONE needs at least 1 here.
        check.expectWithin(id, Para::ABILITY_PER, ability != Ability::NONE, 100);
        check.expectWithin(id, Para::TE_TYPE_NUM, ability == Ability::TE_CHANGE ? 2 : 1, 3);
        abilities.insert(ability);
    }
    // The set drops duplicates, so the sizes agree only if as many different abilities occur as
    // there are names.
    EXPECT_EQ(abilities.size(), std::size(MiniBattleDataLib::ABILITY_NAME)) << TOWER_TABLE << " leaves an ability out";
}

TEST_F(Data, EveryTowerFloorHasItsMonster) {
    const MiniBattleDataLib monsters(TOWER_TABLE);
    const TableCheck check(monsters);
    check.expectRows(1, 10);
    check.expectRows(TOWER_MIMIC_ID, TOWER_MIMIC_ID);
    std::set<int> floors;
    for (int id : monsters.ids()) {
        const bool mimic = id == TOWER_MIMIC_ID;
        const bool boss = id <= 10;
        // Equal bounds leave one valid value: 1 in the mimic's row and 0 in the others. BOSS works
        // the same way.
        check.expectWithin(id, Para::MIMIC, mimic, mimic);
        check.expectWithin(id, Para::BOSS, boss, boss);
        check.expectWithin(id, Para::BONUS, 0, mimic ? 0 : 3);
        check.expectWithin(id, Para::APPEARF, !mimic, mimic ? 0 : MINIGAME_FLOORS);
        // The mimic can get past this line, but its APPEARF of 0 adds only the floors 0 to -9,
        // which the last loop does not ask for.
        if (boss || monsters.get(id, Para::BONUS) != 0) continue;
        // A monster covers its APPEARF and the nine floors below: 30 covers 21 to 30.
        for (int below = 0; below < 10; ++below) floors.insert(monsters.get(id, Para::APPEARF) - below);
    }
    for (int f = 1; f <= MINIGAME_FLOORS; ++f) {
        EXPECT_TRUE(floors.contains(f)) << TOWER_TABLE << " has no ordinary monster for floor " << f;
    }
}

}  // namespace
}  // namespace quib
