/*
 * Works out a blow from its power to the HP it takes. attack() fixes the power once, from the
 * attacker's bonus and a critical or special multiplier, and passes it to strike() for one target
 * or for each standing member. There damageDown() applies the defender's reductions, a miss or a
 * guard, and the rest goes to damageDamage() unless a counter turns the blow back. Random draws
 * and pushed steps are interleaved, so moving a call also changes what is shown when.
 */
#include <algorithm>
#include <array>

#include "minigames/cave/cave_turn.h"
#include "minigames/elements.h"
#include "state/safe_math.h"

namespace quib {
namespace {

using Effect = CaveEvent::Effect;
using Label = CaveEvent::Effect2;
using Para = CharacterData::Para;

constexpr int CRITICAL_CHANCE = 20;
constexpr int SPECIAL_CHANCE = 10;
constexpr int MISS_CHANCE = 7;
constexpr int GUARD_CHANCE = 15;
constexpr int CRITICAL_MULTIPLIER = 2;
constexpr int SPECIAL_MULTIPLIER = 4;
constexpr float BLOW_SECONDS = 0.5f;

/// How much a group of like monsters counts for, from a pair up.
float groupWeight(int n) {
    constexpr std::array WEIGHTS{1.0f, 2.0f, 4.0f, 6.0f};
    // Groups of 2, 3, 4 and 5 weigh 1, 2, 4 and 6. Other sizes make at() throw, so callers first
    // test that there is a group.
    return WEIGHTS.at(n - 2);
}

float fraction(int percent) {
    return static_cast<float>(percent) / 100;
}

}  // namespace

int CaveTurn::makeSamePower(int n, int power) {
    // Three of a kind with power 50 add 50 * 0.2 * 2 = 20 each.
    return truncToInt(static_cast<float>(power) * 0.2f * groupWeight(n));
}

int CaveTurn::makeSameGuard(int n, int damage) {
    // Five of a kind take 50 * 0.1 * 6 = 30 off a blow of 50.
    return truncToInt(static_cast<float>(damage) * 0.1f * groupWeight(n));
}

void CaveTurn::attack(int actor, Aim aim) {
    events_.push_back({.efAttack = actor});
    const int multiplier = drawMultiplier(actor, aim);
    events_.push_back({.wait = BLOW_SECONDS,
                       .target = aim.target,
                       .targetIndex = aim.index,
                       .effect = multiplier == SPECIAL_MULTIPLIER ? Effect::HISSATU : Effect::SWORD});
    // The bonus is added before multiplying: power 50 with a bonus of 20 makes 280 for a special
    // blow. In a sweep each defender starts from this same figure.
    const int power = safeMul(damageUp(actor, battleGetChara(actor).getPara(Para::POWER)), multiplier);

    if (aim.target != Target::BRAVEALL) return strike(actor, aim.index, power, aim.target);
    // A counter can fell the enemy halfway through the sweep, and the members not yet reached are
    // then spared.
    for (int member = 0; member < party_.size() && !battleGetChara(actor).isDead(); ++member) {
        if (!party_[member].isDead()) strike(actor, member, power, aim.target);
    }
}

int CaveTurn::drawMultiplier(int actor, Aim aim) {
    // A critical blow rules out a special one, so without skills the special comes in 10 percent
    // of the remaining 80, or 8 in 100. A skill is announced whether or not the draw succeeds.
    if (random_.chance(CRITICAL_CHANCE + useSkill(actor, CaveSkillType::CRITICAL).value_or(0))) {
        events_.push_back(
            {.seID = CaveSe::CRITICAL, .target = aim.target, .targetIndex = aim.index, .effect2 = Label::CRIICAL});
        return CRITICAL_MULTIPLIER;
    }
    if (random_.chance(SPECIAL_CHANCE + useSkill(actor, CaveSkillType::SPECIAL).value_or(0))) {
        events_.push_back({.seID = CaveSe::HISSATU,
                           .target = actor == ENEMY ? Target::ENEMY : Target::BRAVE,
                           .targetIndex = actor,
                           .effect2 = Label::HISSATU});
        return SPECIAL_MULTIPLIER;
    }
    return 1;
}

void CaveTurn::strike(int actor, int defender, int power, Target target) {
    const auto damage = damageDown(actor, defender, power, target);
    if (!damage) return;
    // A blow that missed is not countered. One that is countered does the defender no harm.
    const auto counter = party_.skillOf(defender, CaveSkillType::COUNTER);
    if (!counter || !random_.chance(counter->param)) return damageDamage(defender, *damage, target);

    events_.push_back({.text = party_.battleText(*counter)});
    // The answer bypasses attack() and strike(), so it is neither multiplied nor countered in
    // turn. Only the party's monsters have skills, so its target is the enemy.
    const int riposte = damageUp(defender, party_[defender].getPara(Para::POWER));
    if (const auto dealt = damageDown(defender, actor, riposte, Target::ENEMY)) {
        damageDamage(actor, *dealt, Target::ENEMY);
    }
}

int CaveTurn::damageUp(int attacker, int power) {
    if (attacker == ENEMY) return safeAdd(power, floorBonus(power));
    const int group = party_[attacker].minid_same;
    return group > 0 ? safeAdd(power, groupBonus(attacker, makeSamePower(group, power))) : power;
}

std::optional<int> CaveTurn::damageDown(int attacker, int defender, int damage, Target target) {
    if (const int group = battleGetChara(defender).minid_same; group > 0) {
        // The GROUP skill can raise the reduction above the blow itself, hence the floor of 0:
        // five of a kind take 60 off 100, and a skill of 200 makes that 120.
        damage = std::max(0, safeSub(damage, groupBonus(defender, makeSameGuard(group, damage))));
    }
    damage = applyElements(attacker, defender, damage);
    if (defender == ENEMY) damage -= floorBonus(damage);
    // Each reduction works on what the one before left: 100 less a pair's 10 is 90, and a TOUGH of
    // 20 then takes 18 and leaves 72.
    damage -= percentOf(useSkill(defender, CaveSkillType::TOUGH).value_or(0), damage);

    if (random_.chance(MISS_CHANCE + useSkill(defender, CaveSkillType::DODGE).value_or(0))) {
        events_.push_back({.seID = CaveSe::MISS, .target = target, .targetIndex = defender, .effect2 = Label::MISS});
        return std::nullopt;
    }
    if (!random_.chance(GUARD_CHANCE)) return damage;
    events_.push_back({.seID = CaveSe::GUARD, .target = target, .targetIndex = defender, .effect2 = Label::GUARD});
    // Whole-number halving: a guarded blow of 15 does 7.
    return damage / 2;
}

int CaveTurn::applyElements(int attacker, int defender, int damage) {
    // Elements are read from the monster table, so a blow by or against the hero is left alone.
    if (attacker == CaveRoster::HERO || defender == CaveRoster::HERO) return damage;
    const auto elementOf = [this](int index) {
        return battle_.run.tables.lib_m.as<MonsterElement>(battleGetChara(index).ID, CaveTables::Monster::ELEMENT);
    };
    float factor = makeElementPer(elementOf(attacker), elementOf(defender));
    if (factor > 1) {
        // Skills matter only when the element favours the attacker. An edge of 150 raises 1.5 to
        // 2.0, while a guard of 50 lowers 1.5 to 0.75. One blow meets just one of them, since the
        // enemy has no skills.
        if (const auto edge = useSkill(attacker, CaveSkillType::ELEMENT_EDGE)) factor += fraction(*edge - 100);
    }
    if (factor > 1) {
        if (const auto guard = useSkill(defender, CaveSkillType::ELEMENT_GUARD)) factor *= fraction(*guard);
    }
    return factor == 1 ? damage : truncToInt(static_cast<float>(damage) * factor);
}

void CaveTurn::damageDamage(int defender, int damage, Target target) {
    events_.push_back({.seID = CaveSe::DAMAGE,
                       .target = target == Target::BRAVEALL ? Target::BRAVE : target,
                       .targetIndex = defender,
                       .damage = damage,
                       .effect2 = Label::DAMAGE,
                       .ef2_point = damage});
    CharacterData& victim = battleGetChara(defender);
    victim.damage(damage);
    if (!victim.isDead()) return;

    // Looked up without useSkill(), so that it is announced only when it works. The flag stops it
    // from working again while set, and the return skips the message of the fall.
    if (const auto guts = party_.skillOf(defender, CaveSkillType::GUTS); guts && !victim.minid_guts) {
        events_.push_back(
            {.text = party_.battleText(*guts), .target = Target::BRAVE, .targetIndex = defender, .recover = 1});
        victim.minid_guts = true;
        victim.setPara(Para::HP, 1);
        return;
    }
    const std::string name = getCharaName(defender);
    events_.push_back({.text = Phrase{name + "は倒れた！！", name + " fell down!!"},
                       .seID = CaveSe::KILL,
                       .efDead = defender == ENEMY});
}

int CaveTurn::groupBonus(int member, int bonus) {
    // The PARAM is a percentage: 150 turns a bonus of 20 into 30, and without the skill 100 leaves
    // it as it is.
    return truncToInt(fraction(useSkill(member, CaveSkillType::GROUP).value_or(100)) * static_cast<float>(bonus));
}

int CaveTurn::floorBonus(int damage) const {
    // monsterUp may be negative, which counts as no bonus. At level 2 a blow of 50 changes by 10.
    const int level = std::max(0, battle_.run.floor()->monsterUp);
    return truncToInt(static_cast<float>(damage) * 0.1f * static_cast<float>(level));
}

}  // namespace quib
