/*
 * Pins the arithmetic that turns levels into fighting parameters, with exact values at rounding
 * steps, at zero and near INT_MAX. The formulas are first called directly, then reached through a
 * hero's growth factors and through a cave party, whose monsters are rescaled in place when the
 * hero's level changes.
 */
#include "state/character_data.h"

#include <gtest/gtest.h>

#include <climits>

#include "state/cave_party.h"
#include "state/state_game.h"

namespace quib {
namespace {

using C = CharacterData;
using Para = CharacterData::Para;

TEST(CharacterFormulas, EnemiesFollowTheirLevel) {
    EXPECT_EQ(C::makeDefaultPara(799), 1);
    EXPECT_EQ(C::makeDefaultPara(800), 2);
    // Single precision rounds this level up to the next whole parameter.
    EXPECT_EQ(C::makeDefaultPara(99'999'999), 250'000);
    EXPECT_EQ(C::makeDefaultParaGuard(2800), 3);

    // Level 4000 is worth 10, one point for 400 levels. Health multiplies that: 10 * 0.55 = 5.5,
    // cut to 5, and a factor of 0 still gives 1.
    EXPECT_EQ(C::makeEnemyHp(4000, 3), 30);
    EXPECT_EQ(C::makeEnemyHp(4000, 0), 1);
    EXPECT_EQ(C::makeEnemyHp(4000, 0.55f), 5);
    EXPECT_EQ(C::makeEnemyHp(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(C::makeEnemyHp(INT_MAX, 1e30f), INT_MAX);

    // Power divides instead: 10 / 3 gives 3 and 10 / 0.5 gives 20, while a zero divisor gives 1.
    EXPECT_EQ(C::makeEnemyPower(4000, 3), 3);
    EXPECT_EQ(C::makeEnemyPower(4000, 0), 1);
    EXPECT_EQ(C::makeEnemyPower(4000, 0.5f), 20);
    EXPECT_EQ(C::makeEnemyPower(4000, 0.0f), 1);

    EXPECT_EQ(C::makeEnemyGuard(4000, 100, 10), 5);
    EXPECT_EQ(C::makeEnemyGuard(4000, 100, -10), 10);
}

TEST(CharacterFormulas, HeroesGrowByTheirFactorsUpToTheCap) {
    StateGame game;
    C hero;
    hero.paraUp = {0, 0.25f, 0, 1e38f, 0, -1, 0.3f, 0.4f};
    hero.setPara(Para::LV, 1000);
    hero.enableLvToPara();
    const Slots<int>& para = hero.para;
    // The last slot is 1000 * 0.4 / 100 = 4. The factors in slots 1 and 3 set slots 2 and 4, and a
    // factor of -1 still yields 1.
    EXPECT_EQ(std::vector(para.begin(), para.begin() + 8), (std::vector{1000, 0, 2, 0, 9'999'999, 1, 1, 4}));
    // The level is left out of the sum: 2 + 9,999,999 + 1 + 1 + 4.
    EXPECT_EQ(hero.getTuyosa(), 10'000'007);
}

TEST(CharacterData, HpStaysBetweenZeroAndItsMaximum) {
    C hero;
    hero.setPara(Para::HPMAX, 7);
    // 30 percent of 7 is 2.1, cut to 2.
    hero.recoverHpPer(30);
    EXPECT_EQ(hero.getHp(), 2);
    hero.addPara(Para::HP, INT_MAX);
    EXPECT_EQ(hero.getHp(), 7);
    hero.damage(200);
    EXPECT_EQ(hero.getHp(), 0);

    hero.setPara(Para::HPMAX, INT_MAX);
    hero.recoverHpPer(100);
    EXPECT_TRUE(hero.isHpMax());
}

TEST(CharacterData, ACopiedHeroHasParametersOfItsOwn) {
    const BraveData hero;
    BraveData::copy(hero)->cData->setPara(Para::POWER, 5);
    EXPECT_EQ(hero.cData->getPara(Para::POWER), 0);
}

TEST(CaveParty, MonstersFollowTheHerosLevelAndKeepTheirWounds) {
    StateGame game;
    world().resources.addText("data/dungeon_monster", "11\ta\tb\t-\t0\t0\t0\t10\t-10");
    const MiniDungeonMonsterDataLib monsters;
    const std::vector party{std::make_shared<C>(), CaveParty::makePartyData(monsters, 11, 40'000, CaveParty::FULL_HP),
                            CaveParty::makePartyData(monsters, 11, 40'000, 5), std::make_shared<C>()};
    EXPECT_EQ(party[1]->getHp(), 200);
    EXPECT_EQ(party[1]->getPara(Para::POWER), 70);

    party[0]->ID = 11;
    // Full health of 200 is cut to the new maximum of 20, while a wound at 5 stays. The first
    // place is the hero's and is passed over even with a monster's ID.
    CaveParty::enableLvToParaParty(monsters, 4000, party);
    EXPECT_EQ(party[0]->getHpMax(), 0);
    EXPECT_EQ(party[1]->getHp(), 20);
    EXPECT_EQ(party[2]->getHp(), 5);
    EXPECT_EQ(party[3]->getHpMax(), 0);
}

}  // namespace
}  // namespace quib
