/*
 * Pins down the rules of a tower fight, from drawing a monster's sequence to the damage of a
 * single exchange. `tabulate` writes a table of one row, `meet` builds a fight on it with a given
 * sequence, and `exchange` plays one command with scripted rolls and keeps the steps for the test
 * to inspect. A test may call `meet` again for a new fight, with the same hero healed. The run's
 * own drawing and repair are tested on the full table instead.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "minigames/tower/tower_fight.h"
#include "minigames/tower/tower_run.h"
#include "support/driver.h"

namespace quib {
namespace {

using enum TowerTe;
using Ability = MiniBattleDataLib::Ability;
using Effect = TowerStep::Effect;
using Signs = std::vector<TowerTe>;
using Lines = std::vector<std::string>;
using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A roll succeeds when it is below the chance, so 0 passes any chance above zero and 99 fails any
// up to 99.
constexpr int HIT = 0;
constexpr int FAIL = 99;

/// A bare world in English, with a table of one monster.
class TowerRules : public testing::Test {
protected:
    static constexpr int ID = 11;

    TowerRules() { language::english = true; }

    /// `sequence` is the six cells from `TE_NUM` to `RANDOMP_TYPE`.
    void tabulate(std::string sequence, Ability ability = Ability::NONE) {
        std::ranges::replace(sequence, ' ', '\t');
        game.world().resources.addText("data/test", fmt::format("{}\tM\tM\t-\t10\t{}\t10\t20\t{}\t50\t0\t0\t0\n", ID,
                                                                sequence, static_cast<int>(ability)));
        // The library is built anew after the text is in place, so that it is made from this row.
        table.emplace("data/test");
    }

    /// On floor 10 the hero has 100 HP and power, and the monster 2000 HP and 10 power.
    void meet(Signs sequence, Ability ability = Ability::NONE, Signs signs = {ATTACK, GUARD, MAGIC}, int floor = 10) {
        tabulate("1 3 0 0 0 0", ability);
        MiniBattleSaveData run;
        // This sequence takes the place of one drawn from the row, which here serves only to
        // supply the monster's figures and ability. `signs` are the ones it may change to.
        run.monsterD[ID] = MiniBattleSaveData::MonsterData{signs, sequence};
        hero->nameMemo = "H";
        hero->ID = CharacterData::BRAVE;
        hero->paraUp.fill(0.25f);
        hero->setPara(CharacterData::Para::LV, 40'000);
        fight.emplace(*table, types, run, ID, floor, hero, game.random);
        hero->recoverHpPer(100);
    }

    /// Plays one exchange and returns its lines.
    Lines exchange(TowerTe command, std::deque<int> rolls = {}) {
        game.random.rolls = std::move(rolls);
        steps = fight->battletaskMake(command);
        // A scripted roll that the exchange did not ask for is left over and fails the test.
        EXPECT_TRUE(game.random.rolls.empty());
        Lines lines;
        for (const TowerStep& step : steps) {
            if (!step.text.empty()) lines.push_back(step.text);
        }
        return lines;
    }

    // This is the HP missing now, not a running total, so a monster that heals brings it down
    // again.
    int dealt() const { return fight->enemyCharaData.getHpMax() - fight->enemyCharaData.getHp(); }
    int taken() const { return 100 - hero->getHp(); }

    Driver game;
    std::optional<MiniBattleDataLib> table;
    BraveDataLib types;
    std::shared_ptr<CharacterData> hero = std::make_shared<CharacterData>();
    std::optional<TowerFight> fight;
    std::vector<TowerStep> steps;
};

TEST_F(TowerRules, SequencesFollowTheirRow) {
    // In the first two rows, roll 1 starts at GUARD, and a third cell of 1 steps forward to MAGIC
    // while 2 steps back to ATTACK. In the third row each drawn sign comes twice, and the length
    // of 5 cuts the last pair short.
    const struct {
        const char* row;
        std::deque<int> rolls;
        Signs sequence;
    } cases[]{
        {"4 3 1 0 0 0", {1}, {GUARD, MAGIC, ATTACK, GUARD}},
        {"4 3 2 0 0 0", {1}, {GUARD, ATTACK, MAGIC, GUARD}},
        {"5 3 0 1 0 0", {2, 0, 1}, {MAGIC, MAGIC, ATTACK, ATTACK, GUARD}},
        {"3 2 2 0 0 0", {1, 0, 0}, {GUARD, MAGIC, GUARD}},
        {"2 1 0 0 0 0", {2}, {MAGIC, MAGIC}},
        {"3 3 9 0 2 1", {0, 0}, {RANDOM2, RANDOM2, ATTACK}},
        {"2 3 9 0 1 2", {1}, {ATTACK, RANDOM3}},
    };
    for (const auto& [row, rolls, sequence] : cases) {
        tabulate(row);
        game.random.rolls = rolls;
        EXPECT_EQ(makeCommandData(*table, ID, game.random).te, sequence) << row;
    }
}

TEST_F(TowerRules, ARowThatCannotBeDrawnNamesItsTable) {
    const auto names_the_table = ThrowsMessage<std::runtime_error>(HasSubstr("data/test"));
    // In turn: an empty sequence, three random places in a sequence of two, and a random type
    // other than 1 or 2.
    for (const char* row : {"0 3 0 0 0 0", "2 3 0 0 3 1", "2 3 0 0 1 3"}) {
        tabulate(row);
        EXPECT_THAT([&] { makeCommandData(*table, ID, game.random); }, names_the_table) << row;
    }
    // GUARD is both the sign shown and the only one allowed, so there is nothing to change to.
    meet({GUARD}, Ability::TE_CHANGE, {GUARD});
    EXPECT_THAT([&] { exchange(MAGIC, {HIT}); }, names_the_table);
}

TEST_F(TowerRules, ARunIsDrawnOnceAndOnlyItsBrokenPiecesAgain) {
    table.emplace(TOWER_TABLE);
    SaveData sd;
    ASSERT_TRUE(prepareTowerRun(sd, *table, game.random));
    EXPECT_FALSE(prepareTowerRun(sd, *table, game.random));
    MiniBattleSaveData& run = *sd.minib_data;
    const MiniBattleSaveData sound = run;
    EXPECT_EQ(run.monsterF[29], 3);

    game.log.clear();
    sd.minib_f = 4000;
    run.monsterF[0] = -7;
    // Monster 11 is in the table but does not belong on floor 100. The comparison below runs from
    // index 1 to the end, so it also proves that the former monster is put back here.
    run.monsterF[99] = 11;
    run.monsterD[11]->te = {ESCAPE};
    run.monsterD[TOWER_MIMIC_ID].reset();
    run.boxF = {true};
    EXPECT_TRUE(prepareTowerRun(sd, *table, game.random));
    EXPECT_EQ(game.log.size(), 2u);
    EXPECT_EQ(sd.minib_f, 100);
    EXPECT_TRUE(table->has(run.monsterF[0]));
    EXPECT_TRUE(std::equal(run.monsterF.begin() + 1, run.monsterF.end(), sound.monsterF.begin() + 1));
    EXPECT_NE(run.monsterD[11]->te, Signs{ESCAPE});
    EXPECT_TRUE(run.monsterD[TOWER_MIMIC_ID]);
    EXPECT_EQ(run.boxF.size(), 100);
    EXPECT_EQ(run.monsterD[10], sound.monsterD[10]);
    EXPECT_EQ(run.monsterMimicF, sound.monsterMimicF);

    sd.minib_data.reset();
    EXPECT_TRUE(prepareTowerRun(sd, *table, game.random) && sd.minib_data);
    EXPECT_EQ(sd.minib_f, 100);
}

TEST_F(TowerRules, AllNinePairings) {
    const struct {
        TowerTe hero, monster;
        Effect effect;
        int dealt, taken;
        Lines lines;
    } cases[]{
        {ATTACK, ATTACK, Effect::AIKO, 0, 0, {"Attacks each other was cancel!"}},
        {ATTACK,
         GUARD,
         Effect::SHIELD,
         0,
         10,
         {"M Counter attacks!", "Attacks of H canceled!", "H received 10 damage!"}},
        {ATTACK,
         MAGIC,
         Effect::SWORD,
         100,
         0,
         {"Attacks of H hitted!", "Chanting of M canceled!", "M received 100 damage!"}},
        {GUARD,
         ATTACK,
         Effect::SHIELD,
         100,
         0,
         {"H Counter attacks!", "Attacks of M canceled!", "M received 100 damage!"}},
        {GUARD, GUARD, Effect::AIKO, 0, 0, {"Neither move....!"}},
        {GUARD, MAGIC, Effect::MAGIC, 0, 10, {"M used magic!", "Guard of H destroyed!", "H received 10 damage!"}},
        {MAGIC,
         ATTACK,
         Effect::SWORD,
         0,
         10,
         {"Attacks of M hitted!", "Chanting of H canceled!", "H received 10 damage!"}},
        {MAGIC, GUARD, Effect::MAGIC, 100, 0, {"H used magic!", "Guard of M destroyed!", "M received 100 damage!"}},
        {MAGIC, MAGIC, Effect::AIKO, 0, 0, {"H used magic!", "M used magic!", "Magic each other was cancel!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.front());
        meet({c.monster});
        // Only a spell that meets an attack or a guard asks for a roll, for the critical hit or
        // the dodge. As a count, the bool gives one FAIL or an empty list.
        const bool rolls = c.monster == MAGIC && c.hero != MAGIC;
        const Lines lines = exchange(c.hero, std::deque<int>(rolls, FAIL));
        // The first two lines come before the outcome in every pairing and are left out of the
        // table.
        EXPECT_EQ(Lines(lines.begin() + 2, lines.end()), c.lines);
        EXPECT_EQ(std::ranges::count(steps, c.effect, &TowerStep::effect), 1);
        EXPECT_EQ(dealt(), c.dealt);
        EXPECT_EQ(taken(), c.taken);
        EXPECT_EQ(steps.back().nextScene, TowerScene::COMMAND);
    }
}

TEST_F(TowerRules, DrawsBuildPowerUntilABlowOrALoss) {
    meet({MAGIC});
    exchange(MAGIC);
    exchange(MAGIC);
    // The hero's type adds 5 to both chances of 10.
    EXPECT_THAT(exchange(ATTACK, {14}), Contains("Critical hit!!"));
    // The critical blow after two draws brings the total to 300. The next blow adds only the plain
    // 100, so the power that was built up is spent.
    EXPECT_EQ(dealt(), 300);
    exchange(ATTACK, {15});
    EXPECT_EQ(dealt(), 400);

    exchange(MAGIC);
    EXPECT_THAT(exchange(GUARD, {14}), Contains("H avoided!"));
    EXPECT_EQ(taken(), 0);
    // A dodged spell costs no HP but is still a loss: the power falls back to 1, and one of the
    // three losses that earn a special is counted, which leaves 2.
    EXPECT_EQ(fight->bravePower, 1);
    EXPECT_EQ(fight->hissatuCount, 2);
}

TEST_F(TowerRules, StreaksEarnTheSpecials) {
    meet({ATTACK});
    // Against ATTACK, MAGIC loses and ATTACK draws. The draw in the middle breaks the streak, so
    // three more losses are needed after it.
    for (TowerTe command : {MAGIC, MAGIC, ATTACK, MAGIC, MAGIC, MAGIC}) {
        EXPECT_FALSE(fight->isSpecialReady());
        exchange(command);
    }
    ASSERT_TRUE(fight->isSpecialReady());
    exchange(fight->special());
    EXPECT_EQ(dealt(), 500);

    // The check comes before each exchange, so the special is ready only after the tenth win. The
    // blow by SUPER does not count as one, or the last check would fail.
    for (int wins = 0; wins < 10; ++wins) {
        EXPECT_FALSE(fight->isSpecialReady());
        exchange(GUARD);
    }
    ASSERT_EQ(fight->special(), SUPER2);
    exchange(SUPER2, {80});
    // Of 2000 HP, the first special took 500 and the ten counters 1000. The remaining 500 drop to
    // 1 with this roll, not to 0.
    EXPECT_EQ(fight->enemyCharaData.getHp(), 1);
    EXPECT_FALSE(fight->isSpecialReady());
}

TEST_F(TowerRules, EveryAbility) {
    meet({ATTACK}, Ability::RECOVER);
    for (int i = 0; i < 4; ++i) exchange(GUARD, {FAIL});
    EXPECT_THAT(exchange(ATTACK, {HIT}), Contains("M recoverd Hp 300!"));
    // Four counters dealt 400, and the 300 recovered in the draw leave 100 missing.
    EXPECT_EQ(dealt(), 100);

    meet({ATTACK}, Ability::POWERUP);
    exchange(MAGIC, {HIT});
    exchange(MAGIC, {FAIL});
    // Two plain blows would take 20. The one successful roll accounts for the other 10.
    EXPECT_EQ(taken(), 30);

    meet({ATTACK}, Ability::TE_CHANGE, {ATTACK, GUARD});
    EXPECT_THAT(exchange(MAGIC, {HIT}), Contains("M changed to Guards!"));
    // The first step still shows the sign from the sequence. The change to GUARD comes later in
    // the exchange, and that is why MAGIC wins here instead of losing to ATTACK.
    EXPECT_EQ(steps.front().te, ATTACK);
    EXPECT_EQ(dealt(), 100);

    meet({ATTACK}, Ability::TE_CHANGE_BRAVE);
    // Zero losses to go makes the special ready at once. As the command turns into MAGIC, the
    // special is not used up and is still ready afterwards.
    fight->hissatuCount = 0;
    EXPECT_THAT(exchange(SUPER, {HIT, 2}), Contains("H became Magic!"));
    EXPECT_TRUE(fight->isSpecialReady());

    meet({ATTACK}, Ability::GUARDUP);
    // Five lines are the two opening ones and the three of a counter, so this ability adds no
    // line, asks for no roll and leaves the damage at 100 a time.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(exchange(GUARD).size(), 5u);
    EXPECT_EQ(dealt(), 1000);
}

TEST_F(TowerRules, ASequenceWrapsAndKeepsItsRandomPairForTheFight) {
    meet({GUARD, RANDOM2, RANDOM3});
    Signs shown;
    // RANDOM2 uses 2 and 0 to draw its pair, MAGIC and ATTACK, and the last 0 to take the first of
    // them. When the sequence comes round again, the pair is kept and the single roll 1 takes the
    // second. RANDOM3 needs one roll each time.
    for (const auto& rolls : std::vector<std::deque<int>>{{}, {2, 0, 0}, {0}, {}, {1}}) {
        exchange(SUPER, rolls);
        shown.push_back(steps.front().te);
    }
    EXPECT_EQ(shown, (Signs{GUARD, MAGIC, ATTACK, GUARD, ATTACK}));
}

}  // namespace
}  // namespace quib
