/*
 * Works out a fight as a list of steps, without showing anything. Each side gets one turn to
 * strike, in random order, and `makeBattleSub` sends a `Strike` through the stages that shape it:
 * attack ability, critical or special roll, element, defence ability, hit on the card, and what
 * spills over to the master. The stages write to the same `Strike`, so their order decides which
 * value wins. Abilities are rolled anew at each stage, so one card may trigger in one stage and
 * not in another.
 */
#include "minigames/pub/pub_battle.h"

#include <algorithm>
#include <utility>

#include "minigames/elements.h"
#include "minigames/fight_texts.h"
#include "state/character_data.h"
#include "state/safe_math.h"

namespace quib {
namespace {

using Effect = PubBattleStep::Effect;

constexpr int FIRST_STRIKE_PERCENT = 50;
constexpr int AVOID_PERCENT = 10;
/// A card at this share of its HP or less may make a special attack.
constexpr float DESPERATE_RATIO = 0.2f;
constexpr int SPECIAL_PERCENT = 20;
constexpr int CRITICAL_BOOST = 2;
constexpr int SPECIAL_BOOST = 4;
constexpr float ABILITY_BOOST = 1.5f;
constexpr float HEALED_SHARE = 0.1f;
/// No blow takes more from either master than this part of the opponent's maximum HP.
constexpr int MASTER_DAMAGE_DIVISOR = 3;
constexpr float BLOW_SECONDS = 0.5f;

// Rounds towards zero, so 7 at 1.5 gives 10. The detour through `float` is exact only up to
// 16,777,216.
int scaled(int value, float factor) {
    return truncToInt(static_cast<float>(value) * factor);
}

Phrase fellDown(const std::string& name) {
    return {name + "は倒れた！！", name + " fell down!!"};
}

Phrase recovered(const std::string& name) {
    return {name + "のＨＰが回復！", "Recovered Hp of " + name + "!"};
}

}  // namespace

std::vector<PubBattleStep> PubBattle::makeBattle(PubMatch& match, Random& random) {
    // Comes first, since `powerOf` relies on the same-card bonuses.
    match.upSameCard();
    PubBattle battle(match, random);
    const PubSide first = random.chance(FIRST_STRIKE_PERCENT) ? PubSide::BRAVE : PubSide::ENEMY;
    battle.makeBattleSub(first, opposite(first));
    // Does nothing if the first blow killed this side's card.
    battle.makeBattleSub(opposite(first), first);
    battle.list_bd.push_back({.nextScene = PubScene::GAME_BATTLENEXT});
    // A member is not moved implicitly on return; without `std::move` the whole list would be
    // copied.
    return std::move(battle.list_bd);
}

std::optional<float> PubBattle::elementFactor(Element attack, Element defence) {
    if (defence == Element::NONE) return std::nullopt;
    // Unlike in the cave, light and dark are strong against their own kind too.
    if (attack == Element::LIGHT || attack == Element::DARK) return 2.0f;
    const float factor = makeElementPer(attack, defence);
    // A factor of 1 counts as no relation, so that the caller keeps the multiplier it already has.
    return factor == 1 ? std::nullopt : std::optional(factor);
}

void PubBattle::makeBattleSub(PubSide my, PubSide target) {
    auto& attacker = match_.table_card[my];
    auto& defender = match_.table_card[target];
    if (!attacker || attacker->dead) return;

    Strike strike{my, target, *attacker, defender ? &*defender : nullptr};
    say(attackText(attacker->name), {.target = Step::cardOf(my), .ef_attack = true});
    // Before `swing` and the element factor, because it may set the critical chance to 100 or turn
    // the attack into fire.
    attackAbility(strike);
    swing(strike);
    // Replaces the ability's multiplier instead of adding to it: 1.5 becomes 2 where the elements
    // give 2, and stays 1.5 where they have no relation.
    strike.multiplier = elementFactor(strike.element, strike.defenderElement()).value_or(strike.multiplier);
    // Runs after the element factor, so that the defender's ability has the last word on the
    // multiplier.
    if (defender) defenceAbility(strike);
    const int overflow = land(strike);
    hitMaster(strike, overflow);
    afterAbility(strike);

    // Needs a blow that left nothing for the master, and a miss counts as one. `doubleAttack` is
    // set during the nested call, which keeps the extra blow from calling for yet another.
    if (overflow == 0 && rollAbility(*attacker) == PubAbility::DARK_SWORD && !attacker->doubleAttack) {
        announceAbility(*attacker);
        attacker->doubleAttack = true;
        makeBattleSub(my, target);
        attacker->doubleAttack = false;
    }
}

void PubBattle::attackAbility(Strike& strike) {
    const std::string name = strike.attacker.name;
    const PubAbility ability = rollAbility(strike.attacker);
    Phrase line;
    if (ability == PubAbility::FLAME) {
        line = {name + "の攻撃が火属性になった！", "Attack of " + name + " become Fire!"};
        strike.element = Element::FIRE;
    } else if (ability == PubAbility::BITE) {
        line = {name + "のｸﾘﾃｨｶﾙ率が100%になった！", "Critical of " + name + " become 100%!"};
        strike.criticalChance = 100;
    } else if (ability == PubAbility::BLAZE && strike.defenderElement() == Element::GROUND) {
        line = {name + "の火属性攻撃威力ｱｯﾌﾟ！", "Fire element of " + name + " power up!"};
        strike.multiplier = ABILITY_BOOST;
    } else if (ability == PubAbility::BLUE && strike.defenderElement() != Element::NONE) {
        line = {"属性を持つｶｰﾄﾞへの攻撃威力が倍増！", "Attack power up! When enemy have element!"};
        strike.multiplier = ABILITY_BOOST;
    } else {
        return;
    }
    announceAbility(strike.attacker);
    say(line);
}

void PubBattle::swing(Strike& strike) {
    Effect effect = Effect::SWORD;
    if (random_.chance(strike.criticalChance)) {
        say(criticalText(), {.seID = PubSe::CRITICAL, .target = Step::cardOf(strike.my)});
        // A special attack is rolled only if the critical fails, so the two boosts never combine.
        strike.boost = CRITICAL_BOOST;
    } else if (strike.attacker.hpRatio() <= DESPERATE_RATIO && random_.chance(SPECIAL_PERCENT)) {
        say({"必殺の一撃！！！", "Special attack!!"}, {.seID = PubSe::HISSATU, .target = Step::cardOf(strike.my)});
        strike.boost = SPECIAL_BOOST;
        effect = Effect::HISSATU;
    }
    // Carries no text, so the show goes on after the wait without a tap.
    list_bd.push_back({.target = Step::cardOf(strike.target), .effect = effect, .wait = BLOW_SECONDS});
}

void PubBattle::defenceAbility(Strike& strike) {
    const std::string name = strike.defender->name;
    const PubAbility ability = rollAbility(*strike.defender);
    Phrase line;
    if (ability == PubAbility::TOUGH) {
        line = {name + "の防御率が100%になった！", "Guard of " + name + " become 100%!"};
        strike.guardChance = 100;
    } else if (ability == PubAbility::WATER_RESISTANT && strike.element == Element::WATER) {
        line = {"水属性攻撃を軽減する！", "Down water element attack!"};
        // Sets the multiplier outright: an attack at 2 drops to 1 here, and to 0.5 in the branches
        // below.
        strike.multiplier = 1;
    } else if (ability == PubAbility::BLAZE && strike.element == Element::WATER) {
        line = {"水属性攻撃を半減する！", "Down water element attack!"};
        strike.multiplier = 0.5f;
    } else if (ability == PubAbility::BLUE && strike.element != Element::NONE) {
        line = {"全属性攻撃を半減する！", "Attacks of every element are halved!"};
        strike.multiplier = 0.5f;
    } else {
        return;
    }
    announceAbility(*strike.defender);
    say(line);
}

int PubBattle::land(Strike& strike) {
    PubCard* const defender = strike.defender;
    const std::string name = defender ? defender->name.str() : "";
    const Step::Target card = Step::cardOf(strike.target);
    // A missing or dead card can neither avoid nor guard. A miss returns before `addPower` is
    // spent, so the charge is kept for a later blow.
    if (strike.isDefended() && random_.chance(AVOID_PERCENT)) {
        const std::string attacker = strike.attacker.name;
        say({name + "は回避した！", name + " avoided!"});
        say({attacker + "の攻撃はミス！", attacker + " miss!"}, {.seID = PubSe::MISS, .target = card});
        return 0;
    }
    const bool guarded = strike.isDefended() && random_.chance(strike.guardChance);
    if (guarded) say({name + "は防御した！", name + " guarded!"}, {.seID = PubSe::GUARD, .target = card});

    // Reading `addPower` resets it to 1, so a charge serves one blow only.
    const int charged = scaled(powerOf(strike), std::exchange(strike.attacker.addPower, 1.0f));
    // Each stage is cut to a whole number. Power 25 with boost 2 is 50, multiplier 1.5 makes it
    // 75, and a guard leaves 37.
    const int damage = scaled(safeMul(charged, strike.boost), strike.multiplier) / (guarded ? 2 : 1);
    if (strike.isDefended()) {
        sayDamage(name, damage, card);
        if (damage >= defender->hp) {
            defender->setDead();
            say(fellDown(name), {.seID = PubSe::KILL, .target = card, .ef_dead = true});
            list_bd.emplace_back();
        }
    }
    // With 75 damage against 30 HP, 45 goes on to the master. Damage equal to the HP kills the
    // card but leaves nothing over, and with no card on the table all of it goes through.
    return defender ? std::max(0, damage - defender->hp) : damage;
}

int PubBattle::powerOf(const Strike& strike) const {
    const PubCard& attacker = strike.attacker;
    // The lead sums same-card bonus and level-ups against the target's. With bonus 1 and two
    // level-ups against one level-up it is 2, so a `powerNum` of 5 is passed on as 3; a lead of -2
    // would make it 7. The number never falls below 1, and without a lead the card's own power is
    // used.
    int lead = match_.sameCardBonus(strike.my) + attacker.upNum;
    if (strike.isDefended()) lead -= match_.sameCardBonus(strike.target);
    if (strike.defender) lead -= strike.defender->upNum;
    if (lead == 0) return attacker.power;
    return CharacterData::makeEnemyPower(attacker.lv, std::max(1, safeSub(attacker.powerNum, lead)));
}

void PubBattle::hitMaster(const Strike& strike, int overflow) {
    // Rolled before the check for zero, so it happens for each blow; moving it down would change
    // how often `random_` is asked.
    const bool chaos = rollAbility(strike.attacker) == PubAbility::CHAOS;
    if (overflow == 0) return;
    if (chaos) {
        announceAbility(strike.attacker);
        say({"ﾏｽﾀｰへのﾀﾞﾒｰｼﾞ倍増！", "Damage up to Master!"});
    }
    // Taken from the opponent's maximum whichever master is hit. With a maximum of 100 the cap is
    // 33, so an overflow of 30 raised to 45 by the ability still does 33.
    const int cap = match_.player_hpMax[PubSide::ENEMY] / MASTER_DAMAGE_DIVISOR;
    const int damage = std::min(scaled(overflow, chaos ? ABILITY_BOOST : 1), cap);
    const std::string& master = match_.masterName[strike.target];
    sayDamage(master, damage, Step::masterOf(strike.target));
    if (damage >= master_hp_[strike.target]) say(fellDown(master));
}

void PubBattle::afterAbility(const Strike& strike) {
    const PubCard& card = strike.attacker;
    const std::string name = card.name;
    // A tenth of the card's maximum HP, even where the master is healed: 85 gives 8, and below 10
    // it comes to 0.
    const int healing = scaled(card.hpMax, HEALED_SHARE);
    switch (rollAbility(card)) {
        case PubAbility::ACCUMULATE:
            announceAbility(card);
            return say({name + "の攻撃威力ｱｯﾌﾟ！", "Up Attack power of " + name + "!"},
                       {.target = Step::cardOf(strike.my), .addPower = 1});
        case PubAbility::HEALING:
            announceAbility(card);
            return say(recovered(name),
                       {.recover = healing, .target = Step::cardOf(strike.my), .effect = Effect::RECOVER});
        case PubAbility::BLUE:
            announceAbility(card);
            master_hp_[strike.my] = std::min(safeAdd(master_hp_[strike.my], healing), match_.player_hpMax[strike.my]);
            return say(recovered(match_.masterName[strike.my]),
                       {.recover = healing, .target = Step::masterOf(strike.my)});
        default: return;
    }
}

PubAbility PubBattle::rollAbility(const PubCard& card) {
    return random_.chance(card.abilityPer) ? card.ability : PubAbility::NONE;
}

void PubBattle::announceAbility(const PubCard& card) {
    // Names the card's ability without rolling, so call it only once a roll has succeeded.
    const Phrase ability = abilityName(card.ability);
    say({card.name.japanese + "の" + ability.japanese + "が発動！",
         card.name.english + " triggered " + ability.english + "!"});
}

void PubBattle::say(const Phrase& line, Step step) {
    // Overwrites any text in `step`. A step with text makes `showStep` wait for a tap, so each
    // line said here is one tap for the player.
    step.text = line;
    list_bd.push_back(std::move(step));
}

void PubBattle::sayDamage(const std::string& name, int damage, Step::Target target) {
    say(damageText(name, damage), {.seID = PubSe::DAMAGE, .damage = damage, .target = target});
}

}  // namespace quib
