/*
 * Checks the battle rules without a screen: who joins the party, what may be commanded, in what
 * order a turn runs, what actions and turn ends do, and how enemies choose. The fixture's begin
 * gives everyone 1000 HP and a power of 100, so percentages in an item row can be read straight
 * off the results. Tests script rolls in the order in which the rules ask for them, and once the
 * script is used up the highest number is rolled. As begin clears the rolls and builds a new
 * field, rolls, ailments and parameters have to be set after it.
 */
#include <set>

#include "battle/rules/enemy_ai.h"
#include "battle/rules_fixture.h"

namespace quib::Battle {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class BattleTurn : public BattleRules {
protected:
    // Marks a command as chosen without asking the enemy's own choice, which would use up rolls.
    static void ready(CharaD& chara, int id = skill::ATTACK) {
        chara.skillOK = true;
        chara.skill = id;
    }
    /// All that an enemy comes to choose.
    std::set<int> repertoire(CharaD& chara) {
        std::set<int> chosen;
        // Enough draws for the rarer choices to turn up. The field must have been begun with the
        // seeded generator, as the scripted one would keep rolling its highest number.
        for (int draw = 0; draw < 400; ++draw) {
            battle_enemy_AI(*field, chara);
            chosen.insert(chara.skill);
        }
        return chosen;
    }
    // Ends a turn in which nobody acted, so the lines come from the turn's end alone.
    std::vector<std::string> endTurn() { return lines(Turn(*field).end()); }

    SeededRandom seeded{1};
};

TEST_F(BattleTurn, ThePartyIsTheActiveHeroAndTheBoxsFourStrongest) {
    for (const int level : {6000, 2000, 8000, 4000, 10000, 12000}) {
        CharacterData& c = *addVeteran(sd, 1).cData;
        c.setPara(Para::LV, level);
        c.setPara(Para::HPMAX, level);
    }
    sd.brave[1]->items = {{2, 1}, {777, 1}};
    const auto party = [&](Mode mode, int active) {
        sd.braveActiveIndex = active;
        field.emplace(mode, items, enemies, random).makeCharacter(sd);
        std::vector<int> levels;
        for (int i = 0; i < field->partyNum; ++i) levels.push_back(hero(i).c->getPara(Para::LV));
        return levels;
    };
    // Index 4 is the veteran of level 10000. He stands first although 12000 is stronger, and in
    // this mode he fights alone.
    EXPECT_THAT(party(Mode::MAO, 4), ElementsAre(10000));
    EXPECT_THAT(party(Mode::DAIMAO, 4), ElementsAre(10000, 12000, 8000, 6000));
    // The active hero comes in with the HP he has, here 1 of 10000, while those from the box start
    // at their maximum.
    EXPECT_EQ(hero(0).c->getHp(), 1);
    EXPECT_EQ(hero(1).c->getHp(), 12000);
    EXPECT_THAT(party(Mode::VELMO, 1), ElementsAre(2000, 12000, 10000, 8000, 6000));
    EXPECT_EQ(field->enemyNum, 4);
    EXPECT_THAT(hero().items, ElementsAre(BattleItemData{2, 1})) << "an unknown item is left at home";
}

TEST_F(BattleTurn, CommandsOfferWhatIsAffordableAndAimAtWhoIsThere) {
    begin(Mode::VELMO, 2);
    const int spell = addAttack({{Skill::TARGET, Target::ENEMY_ALL}, {Skill::SP_LV, 40'000}, {Skill::SP_NUM, 4}});
    const int herb = addItem({{Item::RECOVER_PER, 50}});
    const int bell = addItem({{Item::RECOVER_PER, 50}, {Item::DEAD, 1}});
    // The counts matter for items only: the spell is offered with a count of 0 but the herb is
    // not. The charm is equipment and so is no command, whatever its count.
    const std::vector<BattleItemData> bag{{spell, 0}, {herb, 0}, {addCharm(Ability::GUARD), 1}, {bell, 1}};
    // The spell costs 25 SP, so it is offered at exactly 25 and gone at 24.
    EXPECT_THAT(usableCommands(items, bag, 25), ElementsAre(10000, 10001, 10002, spell, bell));
    EXPECT_THAT(usableCommands(items, bag, 24), ElementsAre(10000, 10001, 10002, bell));

    set(hero(1), Para::HP, 0);
    set(field->part(enemy::HEAD), Para::HP, 0);
    boss().targetOff = true;
    EXPECT_THAT(candidatesFor(*field, 0, herb), ElementsAre(0));
    EXPECT_THAT(candidatesFor(*field, 0, bell), ElementsAre(0, 1));
    EXPECT_THAT(candidatesFor(*field, 0, spell), ElementsAre(4, 5));
    giveCommand(*field, 0, spell, 4);
    // The body, index 2, cannot be tapped but is still hit by a spell on all foes. The fallen
    // head, index 3, is left out.
    EXPECT_THAT(hero().targets, ElementsAre(2, 4, 5));
    EXPECT_THAT(waitingHeroes(*field), IsEmpty());
}

TEST_F(BattleTurn, AnEnemyGoesBeforeTheFirstSlowerActorAndNeverLast) {
    constexpr int BOSS = 2;
    // The heroes have speeds of 50 and 30. At 60 the boss goes first, at 50 the tie goes to the
    // hero, and at 20 he still acts before the last hero.
    for (const auto& [speed, place] : {std::pair{60, 0}, std::pair{50, 1}, std::pair{40, 1}, std::pair{20, 1}}) {
        begin(Mode::DAIMAO, 2);
        set(hero(1), Para::SPEED, 50);
        set(hero(0), Para::SPEED, 30);
        set(boss(), Para::SPEED, speed);
        giveCommand(*field, 1, skill::ATTACK, BOSS);
        giveCommand(*field, 0, skill::GUARD, NOBODY);
        // Sword and shield are made ready as well, yet the expected order has only three places:
        // the body acts for them.
        for (const int id : {enemy::DAIMAO, enemy::SWORD, enemy::SHIELD}) ready(field->part(id));
        Turn turn(*field);
        turn.makeOrder();

        std::vector expected{1, 0};
        expected.insert(expected.begin() + place, BOSS);
        EXPECT_THAT(turn.battle_order, ElementsAreArray(expected)) << speed;
        EXPECT_TRUE(hero(0).skill_guard);
        turn.end();
        EXPECT_FALSE(hero(0).skill_guard);
    }
}

TEST_F(BattleTurn, AnItemIsUsedUpOnceAndOnlySomeWakeTheFallen) {
    begin(Mode::DAIMAO, 2);
    const int basket = addItem({{Item::RECOVER_PER, 30}, {Item::RECOVER_PER_SP, 10}, {Item::ABNORMAL, 1}});
    carry(hero(), basket, 2);
    set(hero(0), Para::HP, 800);
    set(hero(1), Para::HP, 0);
    hero().abnormal = Abnormal::POISON;
    // The text names the full 30 percent, 300, though only 200 fit under the maximum. The fallen
    // Bob gets nothing, since this item does not revive.
    EXPECT_THAT(act(hero(), basket, {0, 1}), ElementsAre("Recovered 300 Hp of Ann!", "Recovered 100 Sp of Ann!",
                                                         "Recovered Abnormal of Ann!", "But don't recover!"));
    EXPECT_EQ(hero().c->getHp(), 1000);
    // Two targets, but one item used: the count goes from 2 to 1.
    EXPECT_EQ(field->getItemNumInParty(basket), 1);
    act(hero(), addItem({{Item::RECOVER_PER, 60}, {Item::DEAD, 1}}), {1});
    EXPECT_EQ(hero(1).c->getHp(), 600);
}

TEST_F(BattleTurn, SkillsCostSpAndAPowerUpLastsThroughTheNextTurn) {
    begin(Mode::MAO);
    set(hero(), Para::HP, 1);
    const int heal = addSkill({{Skill::SKILL_TYPE, SkillType::RECOVER},
                               {Skill::RECOVER_PER, 45},
                               {Skill::TYPE_MAGIC, 1},
                               {Skill::SP_LV, 40'000},
                               {Skill::SP_NUM, 4}});
    EXPECT_THAT(act(hero(), heal, {0}), ElementsAre("Recovered 450 Hp of Ann!"));
    EXPECT_THAT(steps.front().text.english, testing::StartsWith("Ann chanted "));
    EXPECT_EQ(hero().c->getSp(), 975);

    const int attack = addAttack();
    act(hero(), addSkill({{Skill::SKILL_TYPE, SkillType::NEXTTURNUP}, {Skill::ACCUMLATE, 250}}), {0});
    // The power-up outlives the end of its own turn, so the next attack takes 250 instead of 100.
    // After a second turn end it is gone.
    endTurn();
    EXPECT_EQ(damage(hero(), attack, boss()), 250);
    endTurn();
    EXPECT_EQ(damage(hero(), attack, boss()), 100);

    // This one raises both sides: hero and boss each take 200 from the other instead of 100.
    act(hero(), addSkill({{Skill::SKILL_TYPE, SkillType::ATTACKUP}, {Skill::ATTACK_UP_NUM, -1}}), {});
    EXPECT_EQ(damage(hero(), attack, boss()), 200);
    EXPECT_EQ(damage(boss(), attack, hero()), 200);
}

TEST_F(BattleTurn, AilmentsAndEquipmentActAfterTheirOwner) {
    begin(Mode::MAO);
    set(hero(), Para::HPMAX, 99);
    set(hero(), Para::HP, 30);
    hero().abnormal = Abnormal::POISON;
    // Poison takes a quarter of 99, rounded down to 24, and leaves 6 HP. The 29 of the flame is
    // then enough to fell her.
    EXPECT_THAT(act(hero(), skill::GUARD, {}), ElementsAre("Ann received 24 damage by Poison!"));
    hero().abnormal = Abnormal::FLAME;
    EXPECT_THAT(act(hero(), skill::GUARD, {}), ElementsAre("Ann received 29 damage by Flame!", "Ann fell down!!"));

    begin(Mode::MAO);
    set(hero(), Para::HP, 100);
    hero().abnormal = Abnormal::PARALYSIS;
    // Carried in the reverse of the order in which they are expected to trigger, so the bag's
    // order must not decide.
    for (const Ability ability : {Ability::RECOVER_AB, Ability::RECOVER2, Ability::RECOVER}) {
        carry(hero(), addCharm(ability, 8));
    }
    // The 39 makes the paralysis hold, and the other rolls set off one charm each. Equipment works
    // even for a hero who could not act.
    EXPECT_THAT(act(hero(), skill::ATTACK, {1}, {39, YES, YES, YES}),
                ElementsAre("Ann triggered Recover!", "Recovered Hp of Ann!", "Ann triggered BigRecover!",
                            "Recovered Hp of Ann!", "Ann triggered RecoverAbnormal!", "Recovered Abnormal of Ann!"));
    EXPECT_EQ(steps.front().text.english, "Ann can not action by Paralysis!");
    EXPECT_EQ(hero().c->getHp(), 100 + 240 + 120);
}

TEST_F(BattleTurn, ATurnEndRollsOneCureEach) {
    begin(Mode::MAO);
    hero().abnormal = Abnormal::FLAME;
    hero().abnormal2 = CharaD::Abnormal2::WATER;
    // One roll for each turn end: the 1 fails, the first 0 cures the flame and the second the
    // water. Two ailments do not mean two rolls.
    random.rolls = {1, 0, 0};
    EXPECT_THAT(endTurn(), IsEmpty());
    EXPECT_THAT(endTurn(), ElementsAre("Recovered abnormal of Ann!"));
    EXPECT_THAT(endTurn(), ElementsAre("Recovered water of Ann!"));
}

TEST_F(BattleTurn, SummonsNeedAFreePositionAndGiveItBackWhenTheyFall) {
    begin(Mode::VELMO);
    // Four summons fill the indices 5 to 8 after Velmo's own four, and with them all the
    // positions. A fifth attempt has no result.
    for (const int roll : {0, 1, 2, 0}) act(boss(), skill::SECOND_SUMMON, {}, {roll});
    EXPECT_TRUE(field->list_c[7].isEnemy(55));
    EXPECT_THAT(act(boss(), skill::SECOND_SUMMON, {}), IsEmpty());
    EXPECT_EQ(field->enemyNum, 8);

    set(hero(), Para::POWER, 1'000'000);
    act(hero(), addAttack(), {6});
    EXPECT_EQ(steps.back().summonDel, 6);
    act(boss(), skill::THIRD_SUMMON, {});
    // The newcomer gets a fresh index, 9, as the fallen one keeps its place in the list. The
    // position on the stage is what it takes over.
    EXPECT_EQ(steps.back().appear_mon, 9);
    EXPECT_EQ(field->list_c[9].summon_pos_index, 1);
}

TEST_F(BattleTurn, AFallenBodyBlastsOnceAndMayStillWin) {
    for (const auto& [mode, hp, outcome] :
         {std::tuple{Mode::DAIMAO, 1000, Turn::Next::VICTORY}, std::tuple{Mode::VELMO, 1, Turn::Next::DEFEAT}}) {
        begin(mode);
        set(hero(), Para::HP, hp);
        set(boss(), Para::HP, 0);
        Turn turn(*field);
        ASSERT_EQ(turn.next(), Turn::Next::ACTION);
        // This roll would bring up a critical if the blast asked for one. The damage in the third
        // step shows that it does not.
        random.rolls = {YES};
        const Steps blast = turn.make();
        EXPECT_GE(blast.at(1).effectID, effect::DAIMAO_BLAST);
        EXPECT_GT(blast.at(2).damage, 0) << "a blast is never critical";
        // The same Turn is asked again and gives no second blast. A hero with 1000 HP lives
        // through the first and wins; one with 1 HP loses.
        EXPECT_EQ(turn.next(), outcome);
    }
}

TEST_F(BattleTurn, TheBossesChooseByWhatIsLeftOfThem) {
    begin(Mode::DAIMAO, 1, &seeded);
    EXPECT_THAT(repertoire(boss()), ElementsAre(2000, 2001, 2002, 2003, 10001));
    set(field->part(enemy::SWORD), Para::HP, 0);
    EXPECT_THAT(repertoire(boss()), ElementsAre(2005, 2006, 10001));
    set(field->part(enemy::SHIELD), Para::HP, 0);
    EXPECT_THAT(repertoire(boss()), ElementsAre(2005, 2006, 2007, 2008, 2009, 2010, 2012, 10001));

    begin(Mode::VELMO, 1, &seeded);
    field->velmo_s = VelmoS::BATTLE2;
    EXPECT_THAT(repertoire(boss()), ElementsAre(3007, 3010, 3011, 3013, 10001));
    EXPECT_THAT(repertoire(field->part(enemy::WING)), ElementsAre(3002, 3015, 3018, 10001));
    while (field->summon(enemy::FIRST_SUMMON)) continue;
    // With all positions taken, 3007 drops out of the body's choices.
    EXPECT_THAT(repertoire(boss()), ElementsAre(3010, 3011, 3013, 10001));

    // A roll of 20 passes the tantrum's chance only when he is down to 30 percent.
    for (const auto& [hp, expected] : {std::pair{301, int{skill::ATTACK}}, std::pair{300, 1002}}) {
        begin(Mode::MAO);
        set(boss(), Para::HP, hp);
        // The begin above was given no generator, so these scripted rolls count again. Of 1000 HP,
        // 301 is just above 30 percent and 300 is exactly on it.
        random.rolls = {3, 20, 0, 0};
        battle_enemy_AI(*field, boss());
        EXPECT_EQ(boss().skill, expected);
    }
}

TEST_F(BattleTurn, AFailedTargetDrawFallsBackOnTheFirstLivingHero) {
    begin(Mode::VELMO, 3);
    set(hero(0), Para::HP, 0);
    // Without a script the highest number is rolled each time, so the draw does not succeed. The
    // answer is hero 1, because hero 0 has fallen.
    EXPECT_EQ(battle_enemy_AI_randomTarget(*field, Target::ENEMY), 1);
    set(hero(1), Para::HP, 0);
    set(hero(2), Para::HP, 0);
    EXPECT_EQ(battle_enemy_AI_randomTarget(*field, Target::ENEMY), NOBODY);
}

TEST_F(BattleTurn, VelmoHidesBehindItsSummonsAndThenFightsInThreeStages) {
    begin(Mode::VELMO);
    set(boss(), Para::HP, 996);
    // Nothing happens at 996 of 1000 HP; Velmo comes closer at the end of a turn once it has 995
    // or less.
    EXPECT_THAT(endTurn(), IsEmpty());
    set(boss(), Para::HP, 995);
    EXPECT_THAT(endTurn(), ElementsAre("Velmo more approached!!"));

    giveCommand(*field, 0, skill::GUARD, NOBODY);
    Turn turn(*field);
    turn.enemySetting();
    turn.makeOrder();
    while (turn.next() == Turn::Next::ACTION) turn.make();
    // A whole turn has to pass after the approach before Velmo hides. From then on the four
    // summons can be reached and its own parts cannot.
    EXPECT_TRUE(turn.end().at(0).velmo_hide);
    EXPECT_THAT(field->reachable(CharaD::Type::ENEMY), ElementsAre(5, 6, 7, 8));
    clearCommands(*field);
    battle_enemy_AI(*field, boss());
    EXPECT_FALSE(boss().skillOK);

    set(hero(), Para::POWER, 1'000'000);
    // Felling all four summons in one action brings Velmo back at the turn's end, with its parts
    // within reach again.
    act(hero(), addAttack(), {5, 6, 7, 8});
    EXPECT_THAT(endTurn(), ElementsAre("Velmo roared!!"));
    EXPECT_THAT(field->reachable(CharaD::Type::ENEMY), ElementsAre(1, 2, 3, 4));
    // The later stages start at exactly 75 and 40 percent: 751 is still the first stage and 750
    // the second, 401 the second and 400 the third.
    for (const auto& [hp, phase] : {std::pair{751, VelmoS::BATTLE1}, std::pair{750, VelmoS::BATTLE2},
                                    std::pair{401, VelmoS::BATTLE2}, std::pair{400, VelmoS::BATTLE3}}) {
        set(boss(), Para::HP, hp);
        endTurn();
        EXPECT_EQ(field->velmo_s, phase) << hp;
    }
}

}  // namespace
}  // namespace quib::Battle
