/*
 * Checks the rules of the card match without its screen, on dice that the tests script. The
 * fixture sets up two cards and two masters with round numbers; fight() has
 * PubBattle::makeBattle() work out a battle from that state, applies the steps to the match and
 * returns the lines said. HP carry over from one fight() to the next until reset(). The last two
 * tests script the enemy's choice of a move instead of a battle.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "minigames/pub/pub_battle.h"
#include "minigames/pub/pub_enemy_ai.h"
#include "support/driver.h"

namespace quib {
namespace {

using enum PubSide;
using enum PubAbility;
using Element = MonsterElement;
using Kind = PubMove::Kind;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// Rolls that make any chance from 1 to 99 percent succeed or fail.
constexpr int YES = 0;
constexpr int NO = 99;
/// The level whose unit of HP and power is 1000.
constexpr int LEVEL = 400'000;

/// Two plain cards on the table, with 1000 HP and a power of 250, and two masters with 3000 HP.
class PubRules : public testing::Test {
protected:
    // The tests compare the lines of a battle in English, so the language is set first.
    PubRules() {
        language::english = true;
        reset();
    }

    void reset() {
        match = PubMatch(lib, 1, LEVEL, PubAI::KING);
        match.masterName[BRAVE] = "Hero";
        match.table_card[BRAVE] = card("Mine");
        match.table_card[ENEMY] = card("Foe");
        for (PubSide side : PUB_SIDES) match.player_hp[side] = match.player_hpMax[side] = 3000;
    }

    PubCard card(const char* name, int power_num = 4, int id = 11) const {
        PubCard made(lib, id, LEVEL);
        made.name = name;
        made.hp = made.hpMax = 1000;
        made.powerNum = power_num;
        // The divisor sets the power, here 1000 / 4 = 250, and a level-up works by lowering it.
        made.power = 1000 / power_num;
        made.element = Element::NONE;
        made.ability = NONE;
        // A chance of 100 succeeds even on a roll of NO, so a card given an ability uses it
        // without a scripted success.
        made.abilityPer = 100;
        return made;
    }

    PubCard& mine() { return *match.table_card[BRAVE]; }
    PubCard& foe() { return *match.table_card[ENEMY]; }

    /// Plays a battle in which the player strikes first; every roll after those given fails. Returns its lines.
    /// A strike rolls for: ability, critical, (special), the defender's ability, avoid, guard, and three abilities.
    std::vector<std::string> fight(const std::deque<int>& rolls = {}) {
        ScriptedRandom random;
        random.rolls = rolls;
        random.rolls.push_front(YES);
        random.rolls.insert(random.rolls.end(), 40, NO);
        std::vector<std::string> lines;
        for (const PubBattleStep& step : PubBattle::makeBattle(match, random)) {
            match.apply(step);
            if (!step.text.empty()) lines.push_back(step.text);
        }
        return lines;
    }

    Driver game;
    MiniCardDataLib lib;
    PubMatch match{lib, 1, LEVEL, PubAI::KING};
};

// A roll succeeds when it is below the chance: 15 is no critical and 14 is one, 10 neither avoids
// nor guards and 9 does. The attacker's level-ups come off the divisor and the defender's are
// added to it, with 1 as the lowest: two give 1000 / (4 - 2) = 500, one on the other side gives
// 1000 / (4 + 1) = 200, and eight give 1000.
TEST_F(PubRules, DamageFollowsElementsAbilitiesLevelUpsAndRolls) {
    using enum Element;
    struct Fighter {
        Element element = Element::NONE;
        PubAbility ability = PubAbility::NONE;
        int ups = 0;
    };
    const struct {
        const char* what;
        Fighter attacker;
        Fighter defender;
        std::deque<int> rolls;
        int damage;
    } cases[]{
        {"plain", {}, {}, {NO, 15, NO, 10, 10}, 250},
        {"critical", {}, {}, {NO, 14}, 500},
        {"avoided", {}, {}, {NO, NO, NO, 9}, 0},
        {"guarded", {}, {}, {NO, NO, NO, NO, 9}, 125},
        {"strong element", {WATER}, {FIRE}, {}, 500},
        {"weak element", {WATER}, {GROUND}, {}, 125},
        {"light on its own kind", {LIGHT}, {LIGHT}, {}, 500},
        {"dark on no element", {DARK}, {}, {}, 250},
        {"flame", {WATER, FLAME}, {GROUND}, {}, 500},
        {"bite", {.ability = BITE}, {}, {}, 500},
        {"tough", {}, {.ability = TOUGH}, {}, 125},
        {"water resistant", {WATER}, {FIRE, WATER_RESISTANT}, {}, 250},
        {"blaze on ground", {.ability = BLAZE}, {GROUND}, {}, 375},
        {"the chart replaces blaze", {FIRE, BLAZE}, {GROUND}, {}, 500},
        {"blaze against water", {WATER}, {FIRE, BLAZE}, {}, 125},
        {"blue on an element", {WATER, BLUE}, {LIGHT}, {}, 375},
        {"blue against an element", {DARK}, {WATER, BLUE}, {}, 125},
        {"blue against none", {}, {WATER, BLUE}, {}, 250},
        {"two level-ups", {.ups = 2}, {}, {}, 500},
        {"level-ups stop at a divisor of 1", {.ups = 8}, {}, {}, 1000},
        {"level-ups cancel out", {.ups = 3}, {.ups = 3}, {}, 250},
        {"the defender's level-up", {}, {.ups = 1}, {}, 200},
    };
    for (const auto& [what, attacker, defender, rolls, damage] : cases) {
        reset();
        std::tie(mine().element, mine().ability, mine().upNum) =
            std::tie(attacker.element, attacker.ability, attacker.ups);
        std::tie(foe().element, foe().ability, foe().upNum) =
            std::tie(defender.element, defender.ability, defender.ups);
        fight(rolls);
        EXPECT_EQ(1000 - foe().hp, damage) << what;
    }
}

// The third roll brings the special attack, worth 1000 here. That is 400 more than the foe's 600
// HP, and Chaos raises the rest to 600, just what the master has left.
TEST_F(PubRules, AFelledCardPassesTheRestToItsMasterAndDoesNotStrikeBack) {
    mine().hp = 200;
    mine().ability = CHAOS;
    foe().hp = 600;
    match.player_hp[ENEMY] = 600;
    EXPECT_THAT(fight({NO, NO, 19}), ElementsAre("Mine Attacks!", "Special attack!!", "Foe received 1000 damage!",
                                                 "Foe fell down!!", "Mine triggered Chaos!", "Damage up to Master!",
                                                 "Villager received 600 damage!", "Villager fell down!!"));
    EXPECT_EQ(match.decide(), PubScene::WIN);
}

TEST_F(PubRules, ABlowOnEitherMasterStopsAtAThirdOfTheOpponentsHp) {
    // With no card in the way the blow of 250 falls on the master, but a third of 302 is 100, so
    // 3000 drops to 2900.
    match.table_card[BRAVE].reset();
    match.player_hpMax[ENEMY] = 302;
    fight();
    EXPECT_EQ(match.player_hp[BRAVE], 2900);
}

TEST_F(PubRules, AbilitiesThatFollowAnAttackWorkEvenAfterAMiss) {
    // The fourth roll avoids the blow, yet the power gathered doubles the next one to 500. Healing
    // gives 100 back between the foe's two blows of 250. The third blow misses as well, and the
    // fourth does a plain 250.
    const std::deque miss{NO, NO, NO, YES};
    mine().ability = ACCUMULATE;
    fight(miss);
    mine().ability = HEALING;
    fight();
    EXPECT_EQ(foe().hp, 500);
    EXPECT_EQ(mine().hp, 1000 - 250 + 100 - 250);
    fight(miss);
    fight();
    EXPECT_EQ(foe().hp, 250) << "the power is spent on one strike";

    reset();
    mine().ability = DARK_SWORD;
    EXPECT_THAT(fight(miss), Contains("Mine Attacks!").Times(2));
    EXPECT_EQ(foe().hp, 750);
}

TEST_F(PubRules, AMasterWhomBlueHasJustSavedIsNotSaidToFall) {
    mine().ability = BLUE;
    mine().hp = 210;
    // The card has 210 HP, so 40 of the 250 go on to a master with 30, who lives because Blue adds
    // 100.
    match.player_hp[BRAVE] = 30;
    EXPECT_THAT(fight(), Not(Contains("Hero fell down!!")));
    EXPECT_EQ(match.player_hp[BRAVE], 30 + 100 - 40);
}

TEST_F(PubRules, CopiesInTheHandAreMarkedAndCountAsLevelUps) {
    // The largest bonus, 7, leaves exactly 1 of the divisor of 8. A single copy brings nothing and
    // goes unmarked; three bring 2, for a damage of 1000 / 6 = 166. Cards with id 12 stay
    // unmarked, even four of them.
    const int bonuses[]{0, 1, 2, 4, 7};
    for (int copies = 1; copies <= PubMatch::HAND_SIZE; ++copies) {
        reset();
        mine() = card("Mine", 8);
        for (int slot = 0; slot < PubMatch::HAND_SIZE; ++slot)
            match.hand_brave[slot] = card("", 4, slot < copies ? 11 : 12);
        fight();
        EXPECT_EQ(1000 - foe().hp, 1000 / (8 - bonuses[copies - 1])) << copies;
        EXPECT_EQ(match.hand_brave.front()->samecard, copies > 1);
        EXPECT_EQ(match.hand_brave.back()->samecard, copies == 5);
    }
    reset();
    // Three copies are worth 2 for the enemy too: the divisor against its card rises to 6, for 166
    // damage, and its own falls to 2, for 500.
    match.hand_enemy.assign(3, card("Copy"));
    fight();
    EXPECT_EQ(foe().hp, 1000 - 166);
    EXPECT_EQ(mine().hp, 500);
}

TEST_F(PubRules, RunningOutOfCardsLosesOnceTheFallenCardIsClearedAway) {
    foe().setDead();
    // The fallen card still lies on the table and keeps the match going until startTurn() clears
    // it. When both sides have run out, the player's loss comes first.
    EXPECT_EQ(match.decide(), PubScene::GAME_TAP);
    match.startTurn();
    EXPECT_EQ(match.decide(), PubScene::WIN);
    match.table_card[BRAVE].reset();
    EXPECT_EQ(match.decide(), PubScene::LOSE);
}

TEST_F(PubRules, EachStylePlaysItsOwnKindOfCard) {
    const struct {
        PubAI style;
        std::vector<int> divisors;
        std::deque<int> rolls;
        int index;
    } cases[]{
        {PubAI::KING, {3, 2, 5, 2, 5}, {}, 1},    {PubAI::WEAK, {3, 2, 5, 2, 5}, {}, 2},
        {PubAI::RANDOM, {3, 2, 5, 2, 5}, {4}, 4}, {PubAI::NORMAL, {3, 2, 5, 2, 5}, {1}, 3},
        {PubAI::NORMAL, {5, 2}, {}, 0},           {PubAI::NORMAL, {2}, {}, 0},
    };
    // With its place on the table empty, the enemy has to play a card. Among equals the first is
    // taken: the king picks index 1 of the two 2s, and weak index 2 of the two 5s.
    match.table_card[ENEMY].reset();
    for (const auto& [style, divisors, rolls, index] : cases) {
        match.style = style;
        match.hand_enemy.clear();
        for (int divisor : divisors) match.hand_enemy.push_back(card("", divisor));
        ScriptedRandom random;
        random.rolls = rolls;
        EXPECT_EQ(chooseEnemyMove(match, random), (PubMove{Kind::PLAY, index})) << static_cast<int>(style);
    }
}

// Several rows sit on a limit: normal heals at 600 of 1000 HP but not at 601, and with no cards
// left a card with 7 level-ups takes one more, while one with 8 leaves only a pass.
TEST_F(PubRules, WithACardOutEachStyleHealsLevelsUpOrDraws) {
    const struct {
        const char* what;
        PubAI style;
        int hp;
        int held;
        bool holds_better;
        int deck;
        int ups;
        std::deque<int> rolls;
        Kind kind;
    } cases[]{
        {"a hurt king heals", PubAI::KING, 600, 2, false, 1, 0, {49, 0}, Kind::DISCARD},
        {"but not with a better card in hand", PubAI::KING, 600, 2, true, 1, 0, {YES}, Kind::DRAW},
        {"a level-up replaces the healing", PubAI::KING, 600, 3, false, 1, 0, {YES, 0, YES}, Kind::LEVEL_UP},
        {"normal heals regardless", PubAI::NORMAL, 600, 3, true, 1, 0, {YES, 0, YES}, Kind::DISCARD},
        {"but not a scratch", PubAI::NORMAL, 601, 3, true, 1, 0, {YES}, Kind::DRAW},
        {"weak heals a scratch", PubAI::WEAK, 999, 4, true, 1, 0, {YES, 0, YES}, Kind::DISCARD},
        {"weak levels up with a full hand", PubAI::WEAK, 999, 5, false, 1, 0, {YES}, Kind::LEVEL_UP},
        {"random heals for nothing", PubAI::RANDOM, 1000, 1, false, 1, 0, {YES, 0, 50}, Kind::DISCARD},
        {"a full hand is discarded from", PubAI::KING, 1000, 5, false, 1, 0, {NO, 0}, Kind::DISCARD},
        {"no cards left", PubAI::KING, 1000, 0, false, 0, 7, {}, Kind::LEVEL_UP},
        {"nothing left", PubAI::RANDOM, 1000, 0, false, 0, 8, {YES}, Kind::PASS},
    };
    for (const auto& c : cases) {
        match.style = c.style;
        foe().hp = c.hp;
        foe().upNum = c.ups;
        match.deck_enemy.assign(c.deck, 11);
        match.hand_enemy.assign(c.held, card(""));
        // A lower gachaPer makes the better card. The rows that ask for one hold at least two
        // cards, as back() needs one to be there.
        if (c.holds_better) --match.hand_enemy.back().gachaPer;
        ScriptedRandom random;
        random.rolls = c.rolls;
        EXPECT_EQ(chooseEnemyMove(match, random).kind, c.kind) << c.what;
    }
}

}  // namespace
}  // namespace quib
