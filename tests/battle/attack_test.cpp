/*
 * Pins down the exact damage, messages and after-effects of single attacks. A test adds skill and
 * item rows of its own, begins a battle in some mode, adjusts the fighters and then attacks with
 * dice rolls given in braces. `damage` yields the number and `act` the lines shown, while `steps`
 * keeps the details of the latest attack for a closer look. Rows outlast `begin`, but fighters and
 * what they carry start afresh with it, so changes to them come after it.
 */
#include <climits>

#include "battle/rules_fixture.h"

namespace quib::Battle {
namespace {

using testing::ElementsAre;
using BattleAttack = BattleRules;

TEST_F(BattleAttack, WeaponsRebaseAHerosPowerOnTheTargetsLevel) {
    const int attack = addAttack();
    const int weapon = addItem({{Equip::TYPE, ItemDataLib::ItemType::WEAPON}, {Equip::ATTACK_PER, 50}});
    // With the weapon, damage does not simply follow power: 100 gives 200, 150 gives 152, and 900
    // gives 200 again. Without it, 900 stays 900.
    const struct {
        Mode mode;
        int power;
        bool armed;
        int expected;
    } cases[]{{Mode::MAO, 100, true, 200}, {Mode::MAO, 150, true, 152},  {Mode::MAO, 50, true, 100},
              {Mode::MAO, 900, true, 200}, {Mode::MAO, 900, false, 900}, {Mode::VELMO, 150, true, 153}};
    for (const auto& [mode, power, armed, expected] : cases) {
        // A new battle for each case; otherwise the unarmed hero would still hold the weapon of
        // the case before.
        begin(mode);
        set(boss(), Para::LV, 40'000);
        set(hero(), Para::POWER, power);
        if (armed) carry(hero(), weapon);
        EXPECT_EQ(damage(hero(), attack, boss()), expected) << power;
    }
}

TEST_F(BattleAttack, ArmourDividesAnEnemysPowerMostOfAllVelmos) {
    const int attack = addAttack();
    const int armour = addItem({{Equip::TYPE, ItemDataLib::ItemType::ARMOUR}, {Equip::GUARD_PER, 500}});
    // The divisor is 2 against the demon lord and 6 against Velmo, and 50 is added after it.
    // Whole-number division makes the second sum 16 + 50 = 66.
    for (const auto& [mode, expected] : {std::pair{Mode::MAO, 100 / 2 + 50}, std::pair{Mode::VELMO, 100 / 6 + 50}}) {
        begin(mode);
        // The expected sums rest on a power of 1 in the boss's row, so a changed table stops the
        // test here rather than showing up as odd damage.
        ASSERT_EQ(enemies.get(boss().c->ID, EnemyDataLib::Para::POWER), 1);
        set(boss(), Para::LV, 40'000);
        set(boss(), Para::POWER, 999);
        carry(hero(), armour);
        EXPECT_EQ(damage(boss(), attack, hero()), expected);
    }
}

TEST_F(BattleAttack, BonusesAddUpBeforeTheHalvingsAndGuardComesOffLast) {
    begin(Mode::VELMO);
    CharaD& wing = field->part(enemy::WING);
    // Without this weakness one of the bonuses of 100 in the sum below would be missing.
    ASSERT_EQ(enemies.as<Element>(enemy::WING, EnemyDataLib::Para::WEAK_ELEMENT), Element::THUNDER);
    const int thunder = addAttack({{Skill::ELEMENT, Element::THUNDER}, {Skill::ATTACK_PER, 150}});
    carry(hero(), addCharm(Ability::DAMAGEUP), 2);
    // The weapon brings fire to a thunder skill, and it is this fire that meets the wet wing and
    // causes one of the halvings.
    carry(hero(), addItem({{Equip::TYPE, ItemDataLib::ItemType::WEAPON}, {Equip::ELEMENT, Element::FIRE}}));
    hero().setNextUp(300);
    field->battle_powerUp = 1;
    wing.abnormal = Abnormal::WEAKENING;
    wing.abnormal2 = CharaD::Abnormal2::WATER;
    wing.skill_guard = true;
    set(wing, Para::GUARD, 20);

    // The charm, weakness, wet, power-up, cheer, critical and weakening; halved for fire on the wet and for the guard.
    constexpr int PERCENT = (100 + 70 + 100 + 100 + 200 + 100 + 100 + 100) / 2 / 2;
    // The bonuses make 870, halved twice to 217. The skill's 150 percent turns that into 325, and
    // the guard of 20 leaves the 305 of the message. Multiplying before halving, or taking the
    // guard off earlier, would give another number.
    EXPECT_EQ(damage(hero(), thunder, wing, {YES, YES, NO}), PERCENT * 150 / 100 - 20);
    EXPECT_THAT(lines(steps), ElementsAre(testing::_, "Ann triggered DamageUp!", "Critical hit!!!",
                                          "Velmo's wing received 305 damage!!", "Velmo's wing become paralysis!"));
    // The attack has used up the one cheer.
    EXPECT_EQ(field->battle_powerUp, 0);
}

TEST_F(BattleAttack, MissesAndProtectionSpareTheTarget) {
    begin(Mode::MAO);
    EXPECT_THAT(act(hero(), addAttack({{Skill::MISS_PER, 100}}), {1}), ElementsAre("Missed attack of Ann!"));
    const int unsure = addAttack({{Skill::MISS_PER, 0}});
    // The two calls differ only in the last roll: 8 misses and 9 hits, even though the skill's own
    // `MISS_PER` is 0.
    EXPECT_EQ(damage(hero(), unsure, boss(), {NO, 9, 8}), 0);
    EXPECT_EQ(damage(hero(), unsure, boss(), {NO, 9, 9}), 100);

    carry(hero(), addCharm(Ability::GUARD), 3);
    EXPECT_EQ(damage(boss(), unsure, hero()), 79);
    // Raises the count of the charm just handed over. Three of them bring the hit down to 79, and
    // this many must stop at 0 instead of turning the damage negative.
    hero().items.back().num = INT_MAX;
    EXPECT_THAT(act(boss(), unsure, {0}), ElementsAre("Ann triggered DamageDown!", "Ann received 0 damage!!"));
}

// Power, charm count and skill percentage together go far beyond an int. The damage has to stay at
// INT_MAX, since a wrapped value could come out negative and leave the boss standing.
TEST_F(BattleAttack, AHugeHitNeverWraps) {
    begin(Mode::MAO);
    set(hero(), Para::POWER, INT_MAX);
    carry(hero(), addCharm(Ability::DAMAGEUP), INT_MAX);
    EXPECT_THAT(act(hero(), addAttack({{Skill::ATTACK_PER, 260}}), {1}),
                ElementsAre(testing::_, "Devil lord received 2147483647 damage!!", "Devil lord fell down!!"));
}

TEST_F(BattleAttack, HitsGoRoundTheTargetsAndSkipTheFallen) {
    begin(Mode::VELMO, 2);
    field->battle_powerUp = 1;
    set(hero(1), Para::HP, 150);
    // Three rounds over two targets would be six hits. Bob's 150 HP are gone after his second, so
    // the third round has Ann alone. The cheer doubles the first hit only.
    EXPECT_THAT(act(boss(), addAttack({{Skill::ATTACK_NUM, 3}}), {0, 1}),
                ElementsAre("Ann received 200 damage!!", "Bob received 100 damage!!", "Ann received 100 damage!!",
                            "Bob received 100 damage!!", "Bob fell down!!", "Ann received 100 damage!!"));
    // Ann's 1000 HP less the doubled first hit of 200.
    EXPECT_EQ(steps[1].left, 800);

    // A hero is in no enemy's row, so nothing is looked up for it.
    EXPECT_EQ(damage(hero(), addAttack({{Skill::ELEMENT, Element::FIRE}}), hero()), 100);
}

TEST_F(BattleAttack, SpreadingReachesEveryFoeInReach) {
    begin(Mode::VELMO);
    field->part(enemy::TAIL).targetOff = true;
    const int attack = addAttack();
    act(hero(), addSkill({{Skill::SKILL_TYPE, SkillType::TOALL}, {Skill::TARGET_ALL_NUM, 1}}), {});
    // The boss's attack in between does not use up the hero's spread: the hero's next attack still
    // reaches three foes, and the one after it is back to one.
    EXPECT_EQ(act(boss(), attack, {0}).size(), 1);
    EXPECT_EQ(act(hero(), attack, {1}).size(), 3);
    EXPECT_EQ(act(hero(), attack, {1}).size(), 1);
    carry(hero(), addCharm(Ability::TOALL));
    EXPECT_EQ(act(hero(), attack, {1}).front(), "Ann triggered AttackAll!");
    // The tail was put out of reach above, so it is not among the targets even with the charm.
    EXPECT_THAT(hero().targets, ElementsAre(1, 2, 3));
}

TEST_F(BattleAttack, TheShieldTakesItsShareButNeverBreaksFromIt) {
    begin(Mode::DAIMAO);
    CharaD& shield = field->part(enemy::SHIELD);
    const int attack = addAttack({{Skill::ATTACK_PER, 200}});
    set(shield, Para::HP, 20);
    set(shield, Para::GUARD, 5);
    // A roll of 49 brings the shield in, and 50 further down does not. The share of 25 exceeds its
    // 20 HP, yet it is left with 1.
    EXPECT_THAT(act(hero(), attack, {1}, {NO, NO, 49}),
                ElementsAre("Doom shield guarded!", "Doom shield received 25 damage!!",
                            "Deep devil lord received 100 damage!!"));
    EXPECT_EQ(shield.c->getHp(), 1);
    EXPECT_EQ(damage(hero(), attack, boss(), {NO, NO, 50}), 200);
    // Aimed at directly, the shield does break. After that even a roll of YES leaves the lord with
    // the full 200.
    act(hero(), attack, {shield.index});
    EXPECT_EQ(steps.back().text.japanese, "Doom shieldは崩壊した！");
    EXPECT_EQ(damage(hero(), attack, boss(), {NO, NO, YES}), 200);
}

TEST_F(BattleAttack, TheDemonLordGetsAngryOnceAtFortyPercent) {
    // The battle begins once, outside the loop, because the third case needs the anger of the
    // second to be remembered. A hit of 100 takes 501 to 401, just above the limit, and 500 to
    // 400, which counts as reaching it.
    begin(Mode::MAO);
    const int attack = addAttack();
    for (const auto& [hp, angers] : {std::pair{501, false}, std::pair{500, true}, std::pair{500, false}}) {
        set(boss(), Para::HP, hp);
        act(hero(), attack, {1});
        EXPECT_EQ(steps.back().mao_wingopen, angers) << hp;
    }
}

TEST_F(BattleAttack, ElementsLeaveAilmentsAndUndoEachOther) {
    using Wet = CharaD::Abnormal2;
    // On a dry target fire takes hold at 29 but not at 30. On a wet one it dries the target up to
    // 39 and sets nothing alight. Thunder replaces poison with paralysis. Water puts out a flame
    // without leaving the target wet, but joins poison, because wetness is kept in a field of its
    // own.
    const struct {
        Element element;
        Abnormal before;
        bool wet;
        int roll;
        Abnormal after;
        bool wet_after;
    } cases[]{
        {Element::FIRE, Abnormal::NONE, false, 29, Abnormal::FLAME, false},
        {Element::FIRE, Abnormal::NONE, false, 30, Abnormal::NONE, false},
        {Element::FIRE, Abnormal::NONE, true, 39, Abnormal::NONE, false},
        {Element::FIRE, Abnormal::NONE, true, 40, Abnormal::NONE, true},
        {Element::THUNDER, Abnormal::POISON, false, 29, Abnormal::PARALYSIS, false},
        {Element::WATER, Abnormal::FLAME, false, 39, Abnormal::NONE, false},
        {Element::WATER, Abnormal::POISON, false, 39, Abnormal::POISON, true},
    };
    for (const auto& test : cases) {
        // The distance from the start of the array is the case's index, which a failure then
        // prints.
        SCOPED_TRACE(&test - cases);
        begin(Mode::MAO);
        hero().abnormal = test.before;
        hero().abnormal2 = test.wet ? Wet::WATER : Wet::NONE;
        act(boss(), addAttack({{Skill::ELEMENT, test.element}}), {0}, {NO, NO, test.roll});
        EXPECT_EQ(hero().abnormal, test.after);
        EXPECT_EQ(hero().isAbnormal2(), test.wet_after);
        EXPECT_EQ(hero().abnormal_per, 0);
    }

    begin(Mode::VELMO);
    CharaD& tail = field->part(enemy::TAIL);
    // One fire skill on body and tail leaves only the tail aflame.
    act(hero(), addAttack({{Skill::ELEMENT, Element::FIRE}}), {1, tail.index}, {NO, NO, YES, NO, NO, NO});
    EXPECT_FALSE(boss().isAbnormal());
    EXPECT_TRUE(tail.isAbnormal(Abnormal::FLAME));

    // An ailment that the skill itself names also fills `abnormal_per`, here with 44, which is 20
    // above the last roll of 24. The ailments from elements above left it at 0.
    EXPECT_EQ(act(boss(), addAttack({{Skill::ATTACK_ABNORMAL, Abnormal::POISON}}), {0}, {NO, NO, 79, 24}).back(),
              "Ann become Poison!");
    EXPECT_EQ(hero().abnormal_per, 44);
}

}  // namespace
}  // namespace quib::Battle
