/*
 * Works out an attack skill from the choice of targets down to the ailments it leaves, changing
 * the field and appending steps as it goes. resolve settles the targets once and then runs hit for
 * each blow. There a base from the attacker's power is scaled by a percentage that attackerPercent
 * builds up and defend and blockWithShield cut down, and the target's GUARD comes off last.
 * Bonuses are added to each other, while the defender's halvings multiply. The random draws happen
 * in the order of the calls, so moving a call changes both the outcome and the order of the
 * messages.
 */
#include "battle/rules/attack.h"

#include <algorithm>

#include "battle/rules/commands.h"
#include "state/safe_math.h"

namespace quib::Battle {
namespace {

using Para = CharacterData::Para;
using Skill = ItemDataLib::ParaSkill;
using Abnormal = CharaD::Abnormal;
using Ability = CharaD::Ability;

/// What a weakness, a critical hit and their like each add to a blow, in percent.
constexpr int BONUS = 100;
constexpr int DAMAGEUP_PER_PIECE = 35;
constexpr int GUARD_PER_PIECE = 7;
constexpr int DEFAULT_CRITICAL_CHANCE = 15;
constexpr int DEFAULT_MISS_SPREAD = 10;
constexpr int SHIELD_CHANCE = 50;
constexpr float SHIELD_SHARE = 0.3f;
constexpr float ANGER_HP = 0.4f;
constexpr int BURN_CHANCE = 30;
constexpr int DRY_CHANCE = 40;
constexpr int SHOCK_CHANCE = 30;
constexpr int SOAK_CHANCE = 40;
constexpr int AILMENT_CHANCE = 80;

/// Uses up one of a turn's boosts, and tells whether there was one.
bool spend(int& boosts) {
    // A count of zero or less is never lowered. It still grants the boost if it equals WHOLE_TURN,
    // which is how a boost lasts for all allies.
    if (boosts <= 0) return boosts == Field::WHOLE_TURN;
    --boosts;
    return true;
}

}  // namespace

BattleD fall(Field& field, const CharaD& fallen) {
    // Boss parts get a different Japanese verb, as things that collapse and not as creatures that
    // fall.
    const bool creature = fallen.isHero() || fallen.isSummon() || fallen.isBossBody();
    BattleD step{.text = {fallen.name() + (creature ? "は倒れた！" : "は崩壊した！"), fallen.name() + " fell down!!"},
                 .seID = Clip::KILL};
    if (fallen.isSummon()) {
        field.dismiss(fallen);
        step.summonDel = fallen.index;
    }
    return step;
}

void Attack::resolve() {
    spread();
    // Goes through all targets before the next round, so two blows on A and B land as A, B, A, B.
    // Life is checked at each blow, because an earlier one may have felled the target.
    for (int left = column(Skill::ATTACK_NUM); left > 0; --left) {
        for (const int index : actor_.targets) {
            if (CharaD& target = field_.list_c.at(index); target.isAlive()) hit(target);
        }
    }
}

void Attack::spread() {
    if (!actor_.isHero()) return;
    // spend comes first in the condition, so a hero's attack uses up a counted boost whatever its
    // skill aims at. The actor's own ability is rolled only if the boost did not apply.
    const bool by_ally = spend(field_.battle_toall) && targetOf(field_.lib_i, actor_.skill) == Target::ENEMY;
    if (!by_ally) {
        if (!actor_.rollAbility(Ability::TOALL, field_.random)) return;
        steps_.push_back({.text = {actor_.name() + "の攻撃全体化が発動！", actor_.name() + " triggered AttackAll!"}});
    }
    actor_.targets = field_.reachable(CharaD::Type::ENEMY);
}

void Attack::hit(CharaD& target) {
    if (const int shown = column(Skill::EFFECT_ID); shown >= 1) {
        steps_.push_back({.effectID = shown, .target = column(Skill::EFFECT_MINE) == 1 ? actor_.index : target.index});
    }
    // With a power of 200 and an ATTACK_PER of 150 the base is 300. At 200 percent that makes 600,
    // and a GUARD of 50 leaves 550.
    const int base = percentOf(column(Skill::ATTACK_PER), powerAgainst(target));
    Percent percent = attackerPercent(target);
    // Drawn after the attacker's side, so boosts are spent and a critical hit is announced even if
    // the blow then misses.
    if (misses()) return;
    percent = blockWithShield(target, defend(target, percent), base);
    wound(target, std::max(0, safeSub(percentOf(saturate(percent), base), target.c->getPara(Para::GUARD))));

    provoke(target);
    // A fallen target returns here, so that no ailment is laid on it.
    if (!target.isAlive()) return steps_.push_back(fall(field_, target));
    if (hasElement(Element::FIRE)) burn(target);
    if (hasElement(Element::THUNDER)) shock(target);
    if (hasElement(Element::WATER)) soak(target);
    inflict(target);
}

int Attack::powerAgainst(const CharaD& target) const {
    const int power = actor_.c->getPara(Para::POWER);
    const bool velmo = field_.mode == Mode::VELMO;

    // An armed hero strikes with one to two times the power that suits the target's level, whatever its own.
    if (actor_.equip_powerNum > 0) {
        const int suited = CharacterData::makeDefaultPara(target.c->getPara(Para::LV));
        // With 100 suited and a power of 125, lead is 4. An equip_powerNum of 5 outside VELMO
        // takes off 1, and the result is 100 + 100 / 3, cut to 133. A power of 250 gives a lead of
        // 0, which the floor of 1 turns into the full double, 200. A power below the suited one
        // gives a negative lead, and 200 in its place leaves next to no bonus.
        const int lead = safeDiv(suited, safeSub(power, suited));
        const float weapons = actor_.equip_powerNum / (velmo ? 4.0f : 5.0f);
        const float divisor = std::max(static_cast<float>(lead < 0 ? 200 : lead) - weapons, 1.0f);
        return truncToInt(static_cast<float>(suited) + static_cast<float>(suited) / divisor);
    }

    // Armour adds to the divisor of an enemy's power, and counts five times over against the blue dragon itself.
    if (!actor_.isHero() && target.equip_guardNum > 0) {
        const float armour = target.equip_guardNum / (velmo && !actor_.isSummon() ? 1.0f : 5.0f);
        float divisor = static_cast<float>(field_.lib_e.get(actor_.c->ID, EnemyDataLib::Para::POWER)) + armour;
        // Keeps the divisor from falling near zero, which would make the power explode: 0.5
        // becomes 1.5.
        if (divisor < 1) divisor += 1;
        const int lv = actor_.c->getPara(Para::LV);
        return safeAdd(CharacterData::makeEnemyPower(lv, divisor), Field::powerBonus(lv));
    }
    return power;
}

Attack::Percent Attack::attackerPercent(const CharaD& target) {
    Percent percent = 100;
    if (const auto piece = actor_.rollAbility(Ability::DAMAGEUP, field_.random)) {
        steps_.push_back({.text = {actor_.name() + "のﾀﾞﾒｰｼﾞ倍増が発動！", actor_.name() + " triggered DamageUp!"}});
        // Counts every copy carried of the piece that triggered: three of them add 105. The
        // product is formed in the wide type, so a large count does not overflow.
        percent += Percent{DAMAGEUP_PER_PIECE} * actor_.getItemNum(*piece);
    }
    if (actor_.isHero() && !target.isHero()) {
        const auto weakness = field_.lib_e.as<Element>(target.c->ID, EnemyDataLib::Para::WEAK_ELEMENT);
        if (weakness != Element::NONE && hasElement(weakness)) percent += BONUS;
    }
    if (target.isAbnormal2(CharaD::Abnormal2::WATER) && hasElement(Element::THUNDER)) percent += BONUS;
    // The stored value includes the plain 100 of a normal blow, which is already in percent.
    if (actor_.isNextUp()) percent += actor_.getNextUp() - 100;
    if (spend(field_.battle_powerUp)) percent += BONUS;

    const bool blast = actor_.skill == skill::DAIMAO_BLAST || actor_.skill == skill::VELMO_BLAST;
    const int own_chance = column(Skill::CRITICAL_PER);
    // A zero in the column stands for the default chance, not for never. Only the two blasts rule
    // a critical hit out.
    if (field_.random.chance(blast ? 0 : own_chance != 0 ? own_chance : DEFAULT_CRITICAL_CHANCE)) {
        steps_.push_back({.text = {"クリティカル！！", "Critical hit!!!"}, .seID = Clip::CRITICAL});
        percent += BONUS;
    }
    return percent;
}

bool Attack::misses() {
    const int own_chance = column(Skill::MISS_PER);
    // Without a chance of its own, the skill gets one drawn afresh for each blow, from 0 to 9
    // percent.
    if (!field_.random.chance(own_chance != 0 ? own_chance : field_.random.below(DEFAULT_MISS_SPREAD))) return false;
    steps_.push_back(
        {.text = {actor_.name() + "の攻撃はミス！", "Missed attack of " + actor_.name() + "!"}, .seID = Clip::MISS});
    return true;
}

Attack::Percent Attack::defend(const CharaD& target, Percent percent) {
    if (target.isAbnormal(Abnormal::WEAKENING)) percent += BONUS;
    if (const auto piece = target.rollAbility(Ability::GUARD, field_.random)) {
        steps_.push_back({.text = {target.name() + "のﾀﾞﾒｰｼﾞ軽減が発動！", target.name() + " triggered DamageDown!"}});
        percent -= Percent{GUARD_PER_PIECE} * target.getItemNum(*piece);
    }
    // Enough pieces can push the sum below zero: 15 of them take 105 from 100. The floor keeps a
    // blow from turning into healing.
    percent = std::max<Percent>(percent, 0);
    if (target.isAbnormal2(CharaD::Abnormal2::WATER) && hasElement(Element::FIRE)) percent /= 2;
    if (target.skill_guard) percent /= 2;
    return percent;
}

Attack::Percent Attack::blockWithShield(const CharaD& target, Percent percent, int base) {
    if (!target.isEnemy(enemy::DAIMAO) || !field_.random.chance(SHIELD_CHANCE)) return percent;
    CharaD& shield = field_.part(enemy::SHIELD);
    if (!shield.isAlive()) return percent;

    // The body gets half the blow even if the shield's GUARD swallows its share. With a base of
    // 300 and 200 percent, the halved blow is 300, the shield's share is 90, and a GUARD of 20
    // leaves a dent of 70.
    percent /= 2;
    const float share = static_cast<float>(percentOf(saturate(percent), base)) * SHIELD_SHARE;
    if (const int dent = truncToInt(share - static_cast<float>(shield.c->getPara(Para::GUARD))); dent >= 1) {
        steps_.push_back({.text = {shield.name() + "は攻撃をｶﾞｰﾄﾞした！", shield.name() + " guarded!"},
                          .target = shield.index,
                          .daimao_shield = true});
        // The least HP of 1 means that guarding alone cannot break the shield.
        wound(shield, dent, 1);
    }
    return percent;
}

void Attack::wound(CharaD& target, int amount, int least_hp) {
    // The loss stops at least_hp, but the step reports the full amount: 50 against 30 HP takes 30
    // and shows 50.
    target.c->damage(std::min(amount, target.c->getHp() - least_hp));
    const std::string number = std::to_string(amount);
    steps_.push_back(
        {.text = {target.name() + "は" + number + "ﾀﾞﾒｰｼﾞ！", target.name() + " received " + number + " damage!!"},
         .seID = Clip::DAMAGE,
         .target = target.index,
         .damage = amount,
         .left = target.c->getHp()});
}

void Attack::provoke(CharaD& target) {
    if (!target.isEnemy(enemy::MAO) || target.mao_wingopen || !target.isAlive()) return;
    // Anger comes once, at 40 percent of the maximum or below, so at 400 of 1000. The flag set
    // below keeps later blows from repeating it.
    if (static_cast<float>(target.c->getHp()) > static_cast<float>(target.c->getHpMax()) * ANGER_HP) return;
    target.mao_wingopen = true;
    steps_.push_back({.text = {target.name() + "の眼光が怒りに染まった！！", target.name() + " become angry!"},
                      .target = target.index,
                      .mao_wingopen = true,
                      .mao_tailmany = true});
}

// The ailments that elements leave do not draw a chance of a cure, so they tend to last.

void Attack::burn(CharaD& target) {
    const std::string& name = target.name();
    // A wet target cannot catch fire from this blow. At best it dries, and only a later one can
    // burn it.
    if (target.isAbnormal2(CharaD::Abnormal2::WATER)) {
        if (!field_.random.chance(DRY_CHANCE)) return;
        target.recoverAbnormal2();
        steps_.push_back({.text = {name + "は濡れが炎で蒸発した！", "Moisture of " + name + " has evaporated!"},
                          .target = target.index,
                          .recoverAbnormal2 = true});
    } else if (field_.random.chance(isWeakTo(target, Abnormal::FLAME) ? 100 : target.isBossBody() ? 0 : BURN_CHANCE)) {
        target.abnormal = Abnormal::FLAME;
        steps_.push_back({.text = {name + "から炎が燃え上がる！", name + " is burning!"},
                          .target = target.index,
                          .abnormal = Abnormal::FLAME});
    }
}

void Attack::shock(CharaD& target) {
    if (!field_.random.chance(isWeakTo(target, Abnormal::PARALYSIS) ? 100 : SHOCK_CHANCE)) return;
    // There is one slot for such ailments, so this replaces a flame or poison that was there.
    // Wetness has its own slot and stays.
    target.abnormal = Abnormal::PARALYSIS;
    steps_.push_back({.text = {target.name() + "はマヒした！", target.name() + " become paralysis!"},
                      .target = target.index,
                      .abnormal = Abnormal::PARALYSIS});
}

void Attack::soak(CharaD& target) {
    if (!field_.random.chance(SOAK_CHANCE)) return;
    const std::string& name = target.name();
    // Water that puts out a flame does not also wet the target.
    if (target.isAbnormal(Abnormal::FLAME)) {
        target.recoverAbnormal();
        steps_.push_back({.text = {name + "の炎が消え去った！", "Flame of " + name + " has disappeared!"},
                          .target = target.index,
                          .recoverAbnormal = true});
    } else {
        target.abnormal2 = CharaD::Abnormal2::WATER;
        steps_.push_back({.text = {name + "は濡れ状態になった！", name + " become wet!"},
                          .target = target.index,
                          .abnormal2 = CharaD::Abnormal2::WATER});
    }
}

void Attack::inflict(CharaD& target) {
    const int ailment = column(Skill::ATTACK_ABNORMAL);
    if (ailment <= 0 || !field_.random.chance(AILMENT_CHANCE)) return;
    target.setAbnormal(static_cast<Abnormal>(ailment), field_.random);
    // The step takes the ailment back from the target after setAbnormal, so the display follows
    // what the target really holds.
    steps_.push_back({.text = {target.name() + "は" + CharaD::AbnormalName.at(ailment) + "になった！",
                               target.name() + " become " + CharaD::AbnormalNameEn.at(ailment) + "!"},
                      .target = target.index,
                      .abnormal = target.abnormal});
}

bool Attack::hasElement(Element element) const {
    return static_cast<Element>(column(Skill::ELEMENT)) == element || actor_.isHaveElementWeapon(element);
}

bool Attack::isWeakTo(const CharaD& target, Abnormal ailment) const {
    // Weaknesses come from the enemy library, so heroes have none.
    return !target.isHero() && field_.lib_e.as<Abnormal>(target.c->ID, EnemyDataLib::Para::WEAK_ABNORMAL) == ailment;
}

}  // namespace quib::Battle
