/*
 * Replays cave battles with scripted dice and compares damage, messages and the next scene with
 * sums worked out by hand. The fixture writes its own skill and monster tables, meet lays out a
 * fresh fight, and turn feeds the dice to CaveTurn::makeBattle. enemyStrikes and memberActs narrow
 * a turn down to one fighter by making the rest do nothing or miss. Because turn expects the dice
 * to be used up, a change in the number or order of rolls shows up even where the damage stays the
 * same.
 */
#include <fmt/format.h>

#include "minigames/cave/cave_fixture.h"
#include "minigames/cave/cave_turn.h"

namespace quib {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Rolls = std::deque<int>;

// Appends in the order of rolling; first is a copy, so named sequences such as PLAIN_BLOW stay
// unchanged.
Rolls operator+(Rolls first, const Rolls& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

/// The battles bring their own tables, so that tuning the packaged ones never changes these sums. Monster n has only
/// the skill of type n; the others are below.
class CaveFight : public CaveRules {
protected:
    // Numbers 1 to 15 carry the skill of their own number. These start at 20, beyond the skill
    // table, and so have none.
    enum Monster { PLAIN = 20, FIRE, WATER, KEY_BIRD, DARK_GHOST, DEVIL, RED, BLUE, PIG };

    struct Case {
        const char* what;
        std::vector<int> party;
        Rolls rolls;
        int damage;
        int enemy = PLAIN;
        int monsterUp = 0;
    };

    /// No critical hit, special attack, miss or guard.
    const Rolls PLAIN_BLOW{FAIL, FAIL, FAIL, FAIL};

    CaveFight() {
        constexpr int PARAMS[]{0, 30, 20, 25, 30, 30, 2, 50, 0, 20, 40, 15, 200, 50, 60, 150};
        std::string skills;
        std::string monsters;
        for (int id = 1; id <= PIG; ++id) {
            const bool skilled = id < std::ssize(PARAMS);
            if (skilled) skills += fmt::format("{0}\t-\tS{0}\t-\t{0}\t{1}\n", id, PARAMS[id]);
            // Element 1 is fire and 2 is water. Monsters 12 and 13 get one as well, since their
            // skills matter only against the opposing element.
            const int element = id == FIRE || id == 13 ? 1 : id == WATER || id == 12 ? 2 : 0;
            // The d in the format writes the comparisons as 0 or 1, where fmt would otherwise
            // print true or false into the table.
            monsters += fmt::format(
                "{0}\t-\tM{0}\t-\t{1}\t1\t1\t0\t0\t{2:d}\t0\t10\t2\t50\t20\t45\t{3}\t0\t0\t0\t{4:d}\t{5:d}\t0\t{6}\n",
                id, element, id == PIG, skilled ? id : 0, id == KEY_BIRD, id == DARK_GHOST,
                id >= DEVIL && id <= BLUE ? id - DEVIL + 1 : 0);
        }
        game.world().resources.addText("data/dungeon_skill", skills);
        game.world().resources.addText("data/dungeon_monster", monsters);
        // The run is built last so that the tables are already in place, which is why it is an
        // optional and not a plain member.
        own_run_.emplace(gd, random);
    }

    /// An enemy with 100000 HP and 100 power.
    void meet(int enemy, std::vector<int> party = {}, int monsterUp = 0) {
        setLevel(sd, LEVEL);
        CaveSketch{.floor = 20, .monster = enemy, .monsterHp = 100'000, .party = std::move(party)}.applyTo(sd);
        sd.minid_data->monsterUp = monsterUp;
        battle.emplace(*own_run_, MyWork::TilePos{1, 0});
    }

    CaveEvents turn(CaveCommand command, Rolls rolls) {
        random.rolls = std::move(rolls);
        const CaveEvents events = CaveTurn::makeBattle(*battle, command);
        // Leftover dice mean that the turn took another path than the one the test wrote down.
        EXPECT_TRUE(random.rolls.empty());
        return events;
    }

    /// Only the enemy acts, and once.
    CaveEvents enemyStrikes(int member, const Rolls& blow) {
        // THROW keeps the party from attacking. The first FAIL rules out repeated blows, member
        // picks the target, and the second FAIL rules out a blow at everybody.
        return turn(CaveCommand::THROW, Rolls{FAIL, member, FAIL} + blow);
    }

    /// The enemy misses the hero, the hero misses the enemy, member 1 acts and the members after it miss.
    CaveEvents memberActs(const Rolls& action) {
        // A miss ends a blow at its third roll, so no guard roll follows. A full blow takes four:
        // critical, special, miss, guard.
        const Rolls miss{FAIL, FAIL, HIT};
        Rolls rolls = Rolls(40, 0) + Rolls{FAIL, 0, FAIL} + miss + miss + action;
        // Further members have to miss, or their blows would add to the damage that is measured
        // for member 1.
        for (int member = 2; member < run.party.size(); ++member) rolls = rolls + miss;
        return turn(CaveCommand::ATTACK, rolls);
    }

    CharacterData& enemy() { return battle->battle_enemyD; }
    static int lost(const CharacterData& fighter) { return fighter.getHpMax() - fighter.getHp(); }
    static std::vector<std::string> read(const CaveBattle::Lines& lines) { return {lines.begin(), lines.end()}; }

    std::optional<CaveRun> own_run_;
    std::optional<CaveBattle> battle;
};

TEST_F(CaveFight, DamageDealt) {
    // A roll succeeds when it is below the chance, so the plain row sits just above each limit: 20
    // for critical, 10 for special, 7 for a miss and 15 for a guard. A critical doubles 1000 and
    // uses no special roll. A special gives 4000, which a guard halves to 2000. Skill 2 adds its
    // 20 to the critical chance, so 39 still succeeds. Three power-ups take 10 percent each,
    // leaving 700.
    for (const Case& c : std::vector<Case>{{"plain", {PLAIN}, {20, 10, 7, 15}, 1000},
                                           {"critical", {PLAIN}, {19, FAIL, FAIL}, 2000},
                                           {"special, guarded", {PLAIN}, {FAIL, 9, FAIL, 14}, 2000},
                                           {"miss", {PLAIN}, {FAIL, FAIL, 6}, 0},
                                           {"critical skill", {2}, {39, FAIL, FAIL}, 2000},
                                           {"special skill", {5}, {FAIL, 39, FAIL, FAIL}, 4000},
                                           {"two actions", {6}, PLAIN_BLOW + PLAIN_BLOW, 2000},
                                           {"strong element", {WATER}, PLAIN_BLOW, 2000, FIRE},
                                           {"weak element", {FIRE}, PLAIN_BLOW, 500, WATER},
                                           {"element skill", {12}, PLAIN_BLOW, 3000, FIRE},
                                           {"element skill, no advantage", {12}, PLAIN_BLOW, 1000},
                                           {"group of three", {PLAIN, PLAIN, FIRE, PLAIN}, PLAIN_BLOW, 1400},
                                           {"group skill", {15, 15}, PLAIN_BLOW, 1300},
                                           {"powered-up floor", {PLAIN}, PLAIN_BLOW, 700, PLAIN, 3},
                                           {"the enemy uses no skill", {PLAIN}, PLAIN_BLOW, 1000, 3}}) {
        SCOPED_TRACE(c.what);
        meet(c.enemy, c.party, c.monsterUp);
        EXPECT_EQ(memberActs(c.rolls).back().nextBattleScene, CaveBattleScene::COMMAND);
        EXPECT_EQ(lost(enemy()), c.damage);
    }
}

TEST_F(CaveFight, DamageTaken) {
    // The enemy's plain blow costs 100. Skill 3 takes off 25 percent, and skill 4 adds 30 to the
    // miss chance of 7, so a 36 dodges. Water doubles the blow against fire to 200, and skill 13
    // halves it again. Two power-ups add 10 percent each, which makes 120.
    for (const Case& c : std::vector<Case>{{"tough", {3}, PLAIN_BLOW, 75},
                                           {"dodge", {4}, {FAIL, FAIL, 36}, 0},
                                           {"weak element", {FIRE}, PLAIN_BLOW, 200, WATER},
                                           {"element guard", {13}, PLAIN_BLOW, 100, WATER},
                                           {"group of five", {PLAIN, PLAIN, PLAIN, PLAIN, PLAIN}, PLAIN_BLOW, 40},
                                           {"group skill", {15, 15}, PLAIN_BLOW, 85},
                                           {"counter fails", {7}, PLAIN_BLOW + Rolls{50}, 100},
                                           {"powered-up floor", {PLAIN}, PLAIN_BLOW, 120, PLAIN, 2}}) {
        SCOPED_TRACE(c.what);
        meet(c.enemy, c.party, c.monsterUp);
        enemyStrikes(1, c.rolls);
        EXPECT_EQ(lost(run.party[1]), c.damage);
    }
}

TEST_F(CaveFight, TheEnemyStrikesManyTimesOrEverybodyAndTheHerosFallLoses) {
    meet(PLAIN, {PLAIN, FIRE});
    run.party[1].setPara(Para::HP, 0);
    // Member 1 has fallen, so the pick is rolled again and gives 2. The 29 then turns the blow on
    // everybody still standing: critical and special are rolled once, miss and guard for each of
    // the two targets.
    turn(CaveCommand::THROW, Rolls{FAIL, 1, 2, 29, FAIL, FAIL} + Rolls(4, FAIL));
    EXPECT_EQ(lost(run.party[0]), 100);
    EXPECT_EQ(lost(run.party[2]), 100);

    // A boss would go on for seven blows.
    meet(1, {PLAIN, FIRE});
    run.party.hero().setPara(Para::HP, 200);
    // Both picks are 0, the hero, and two blows of 100 use up the 200 HP.
    const CaveEvents events = turn(CaveCommand::THROW, Rolls{39, 5, 0} + PLAIN_BLOW + Rolls{0} + PLAIN_BLOW);
    EXPECT_EQ(textsOf(events).back(), "Brave fell down!!");
    EXPECT_EQ(events.back().nextBattleScene, CaveBattleScene::LOSE);
}

TEST_F(CaveFight, ACounterCanWinDuringTheEnemysAction) {
    meet(PLAIN, {7});
    // 1000 HP is what a single plain blow takes. The counter's chance is 50, so 49 succeeds, and a
    // successful counter also spares the member the damage.
    enemy().setPara(Para::HP, 1000);
    EXPECT_EQ(enemyStrikes(1, PLAIN_BLOW + Rolls{49, FAIL, FAIL}).back().nextBattleScene, CaveBattleScene::WIN);
    EXPECT_EQ(lost(run.party[1]), 0);
}

TEST_F(CaveFight, GutsWorkOnceABattleAndARiceBallRaisesTheFallen) {
    meet(PLAIN, {8});
    // The blow of 100 would kill from 50 HP. The skill leaves 1 the first time and does nothing
    // against the second blow.
    run.party[1].setPara(Para::HP, 50);
    EXPECT_THAT(textsOf(enemyStrikes(1, PLAIN_BLOW)), Contains("M8 used S8!"));
    EXPECT_EQ(run.party[1].getHp(), 1);
    enemyStrikes(1, PLAIN_BLOW);
    EXPECT_TRUE(run.party[1].isDead());

    // The fallen member returns with half of the 1000 HP. The enemy still acts in this turn and
    // hits the hero for 100.
    turn(CaveCommand::EAT, Rolls{FAIL, 0, FAIL} + PLAIN_BLOW);
    EXPECT_EQ(run.party[1].getHp(), 500);
    EXPECT_EQ(lost(run.party.hero()), 100);
    EXPECT_EQ(sd.minid_onigiri, 0);
}

TEST_F(CaveFight, HealersTendTheMostHurtAndReviversTheFallen) {
    meet(PLAIN, {1, PLAIN});
    // At 701 of 1000 HP the hero is just above the limit for healing, so the healer attacks
    // instead. Member 2 at 700 is healed by 30 percent, exactly up to full.
    run.party[0].setPara(Para::HP, 701);
    memberActs(Rolls{HIT} + PLAIN_BLOW);
    EXPECT_EQ(lost(enemy()), 1000) << "nobody was hurt enough";
    run.party[2].setPara(Para::HP, 700);
    memberActs({49});
    EXPECT_EQ(lost(run.party[2]), 0);

    meet(PLAIN, {14, PLAIN});
    run.party[2].setPara(Para::HP, 0);
    // The chance of skill 14 is 60, so 59 succeeds; the 0 then picks among the fallen.
    EXPECT_THAT(textsOf(memberActs({59, 0})), ElementsAre("M14 used S14!", "Revived M20!"));
    EXPECT_EQ(run.party[2].getHp(), 500);
}

TEST_F(CaveFight, RiceBallsSkillsAndMeritsAddUpToTheRecruitChance) {
    meet(PLAIN, {11});
    EXPECT_THAT(textsOf(enemyStrikes(0, PLAIN_BLOW)), Contains("M20 ate rice balls and fun!"));
    // In the sum below, 20 and 45 stand in the monster's row, 15 belongs to skill 11, 5 is set
    // here and the last 10 comes with the PENGUIN hero. A total of 95 lets 94 succeed and 95 fail.
    sd.minid_nakamaPerUp = 5;
    gd.getBraveData().ID = CharacterData::PENGUIN;
    CaveBattle::Lines lines;
    random.rolls = {94, 95};  // 20 + 45 + 15 + 5 + 10
    EXPECT_TRUE(battle->rollRecruit(lines));
    EXPECT_FALSE(battle->rollRecruit(lines));

    meet(DEVIL);
    EXPECT_THAT(textsOf(enemyStrikes(0, PLAIN_BLOW)), Contains("M25 don't eat a rice ball!"));
    // Even a roll that would otherwise succeed does not recruit this one.
    random.rolls = {HIT};
    EXPECT_FALSE(battle->rollRecruit(lines));
}

TEST_F(CaveFight, AWinPaysItsSpoilsAndFreesTheCell) {
    meet(PIG, {9, 10});
    run.party.hero().damage(500);
    // Skill 9 adds 20 to the drop chance of 10, so 29 still wins the rice balls. The second roll
    // sets off skill 10, which restores 40 percent: of 500 lost HP, 100 remain.
    random.rolls = {29, 49};
    EXPECT_THAT(read(battle->win()), ElementsAre("M9 used S9!", "Get 2 rice ball!", "Get 50 gold!", "M10 used S10!",
                                                 "Recovered Hp of all party!"));
    EXPECT_EQ(sd.minid_onigiri, 5);
    EXPECT_EQ(sd.gold, 50);
    EXPECT_EQ(lost(run.party.hero()), 100);
    // The enemy stood at {1, 0}, right of the hero, and that way is open after the win.
    EXPECT_TRUE(run.floor().main_checkWalk(MyWork::Direction::RIGHT));
}

TEST_F(CaveFight, BeatenKeepersLiftTheirGimmicks) {
    for (const int keeper : {DARK_GHOST, DEVIL, RED}) {
        meet(keeper, {}, 2);
        // Both flags are set for each keeper, so that lifting the wrong one, or both, is noticed.
        run.floor()->dark = run.floor()->monsterAppear = true;
        battle->win();
        EXPECT_EQ(run.floor()->monsterUp, 0);
        EXPECT_EQ(run.floor()->dark, keeper != DARK_GHOST);
        EXPECT_EQ(run.floor()->monsterAppear, keeper != RED);
    }

    meet(BLUE, {}, 3);
    run.floor()->monsterRecover = true;
    run.floor().putObject({0, 0}, CaveObject::SEALED_STAIRS);
    // Each win over BLUE takes one step off monsterUp, 3 to 2 to 1 to 0. The sealed stairs become
    // usable stairs only at 0, and until then battle_loseAndEscapeTask still returns true.
    for (int left = 2; left >= 0; --left) {
        battle->win();
        EXPECT_EQ(run.floor()->monsterUp, left);
        EXPECT_EQ(run.floor().isAliveObject(CaveObject::STAIRS), left == 0);
        EXPECT_EQ(battle->battle_loseAndEscapeTask(), left > 0);
    }
}

}  // namespace
}  // namespace quib
