/*
 * Resolves one combatant's go against the field and records it as a list of steps for display. The
 * rules change HP, SP and ailments immediately, and each step keeps the value left at that moment,
 * so steps must be pushed right after the change they report. resolve runs three phases in a fixed
 * order: the skill or item, the harm of an ailment, and the recoveries that equipment may trigger.
 * Attack skills are handed to Attack, which appends to the same list.
 */
#include "battle/rules/action.h"

#include "battle/rules/attack.h"
#include "battle/rules/commands.h"
#include "state/safe_math.h"

namespace quib::Battle {
namespace {

using Para = CharacterData::Para;
using Item = ItemDataLib::ParaItem;
using Skill = ItemDataLib::ParaSkill;
using SkillType = ItemDataLib::SkillType;
using Abnormal = CharaD::Abnormal;
using Ability = CharaD::Ability;

constexpr int PARALYSIS_CHANCE = 40;
constexpr int POISON_PERCENT = 25;
constexpr int FLAME_PERCENT = 30;
/// The small recovery heals this many percent for each percent of its chance.
constexpr int RECOVER_FACTOR = 3;
constexpr int BIG_RECOVER_PERCENT = 12;
constexpr int MONSTERS_PER_SUMMON = 3;

/// Raises HP or SP by a percentage of its maximum, and returns the amount to report.
int restore(CharacterData& c, Para slot, Para maximum, int percent) {
    // The amount returned comes from the maximum alone: 25 percent of 200 is reported as 50,
    // however much was lacking.
    const int whole = c.getPara(maximum);
    c.addPara(slot, truncToInt(static_cast<float>(percent) * static_cast<float>(whole) / 100));
    return percentOf(percent, whole);
}

Phrase recovered(const std::string& name, const std::string& what, int amount) {
    const std::string number = std::to_string(amount);
    return {name + "の" + what + "が" + number + "回復した！",
            "Recovered " + number + " " + what + " of " + name + "!"};
}

}  // namespace

Steps Action::resolve(Field& field, CharaD& actor) {
    Action action(field, actor);
    action.act();
    // Life is checked anew before each phase, because the ailment itself can kill, and a fallen
    // actor must not be healed by its equipment.
    if (actor.isAlive()) action.sufferAilment();
    if (actor.isAlive()) action.rollRecoveries();
    return std::move(action.steps_);
}

// actor_.skill holds the id of either a skill or an item, and the library tells which. Paralysis
// costs only this phase, and its chance is drawn only for an actor that has it.
void Action::act() {
    if (actor_.isAbnormal(Abnormal::PARALYSIS) && field_.random.chance(PARALYSIS_CHANCE)) {
        steps_.push_back(
            {.text = {actor_.name() + "はマヒで動けない！！", actor_.name() + " can not action by Paralysis!"}});
    } else if (field_.lib_i.isSkill(actor_.skill)) {
        useSkill();
    } else {
        useItem();
    }
}

void Action::useItem() {
    const Phrase item = field_.lib_i.name(actor_.skill);
    steps_.push_back(
        {.text = {actor_.name() + "は" + item.japanese + "を使った！", actor_.name() + " used " + item.english + "!"},
         .ef_attack = actor_.index});
    // One item is used up however many targets it has, and even if it has no effect on them.
    actor_.addItemNum(actor_.skill, -1);
    for (const int index : actor_.targets) applyItem(field_.list_c.at(index));
}

// The columns are independent, so one item can restore HP and SP and cure as well, each with its
// own step. A fallen target is passed over unless the item revives.
void Action::applyItem(CharaD& target) {
    if (!target.isAlive() && !revives(field_.lib_i, actor_.skill)) {
        steps_.push_back({.text = {"しかし" + target.name() + "は効果がなかった！", "But don't recover!"}});
        return;
    }
    if (const int percent = column(Item::RECOVER_PER); percent > 0) healHp(target, percent);
    if (const int percent = column(Item::RECOVER_PER_SP); percent > 0) healSp(target, percent);
    if (column(Item::ABNORMAL) > 0 && target.isAbnormal()) cure(target);
}

void Action::useSkill() {
    // Comes first for every type of skill, so the SP is paid even where a summon then brings
    // nobody.
    announceSkill();
    switch (static_cast<SkillType>(column(Skill::SKILL_TYPE))) {
        case SkillType::ATTACK: return Attack(field_, actor_, steps_).resolve();
        case SkillType::RECOVER:
            for (const int index : actor_.targets) healHp(field_.list_c.at(index), column(Skill::RECOVER_PER));
            return;
        case SkillType::NEXTTURNUP: return charge();
        case SkillType::TOALL:
            return boostAllies(field_.battle_toall, column(Skill::TARGET_ALL_NUM),
                               {"この次の仲間の攻撃が全体化！", "Attack be to all from next ally!"},
                               {"この次からの全仲間の攻撃が全体化！", "Attack be to all from next all ally!"});
        case SkillType::ATTACKUP:
            return boostAllies(field_.battle_powerUp, column(Skill::ATTACK_UP_NUM),
                               {"この次の仲間の攻撃の威力がｱｯﾌﾟ！", "Attack be to up from next ally!"},
                               {"この次からの全仲間の攻撃威力がｱｯﾌﾟ！", "Attack be to up from next all ally!"});
        case SkillType::SUMMON: return summon();
        case SkillType::ESCAPE: return steps_.push_back({.scene = Scene::ESCAPE});
        default: return;  // A guard has been in force since the order was made.
    }
}

void Action::announceSkill() {
    const Phrase name = field_.lib_i.name(actor_.skill);
    const bool magic = column(Skill::TYPE_MAGIC) != 0;
    const int cost = costOf(field_.lib_i, actor_.skill);
    actor_.c->useSp(cost);
    steps_.push_back({.text = {actor_.name() + "は" + name.japanese + (magic ? "を唱えた！" : "！"),
                               actor_.name() + (magic ? " chanted " : " used ") + name.english + "!"},
                      .target = actor_.index,
                      .useSp = cost,
                      .left = actor_.c->getSp(),
                      .ef_attack = actor_.index});
}

// Only the first target is charged. ACCUMLATE is a full percentage, not an addition: Attack takes
// 100 off it, so 250 adds 150 to the blow. The message is split over two steps, and the second
// alone carries the boost to show.
void Action::charge() {
    if (actor_.targets.empty()) return;
    CharaD& target = field_.list_c.at(actor_.targets.front());
    target.setNextUp(column(Skill::ACCUMLATE));
    steps_.push_back({.text = {target.name() + "の次のﾀｰﾝの", "Up Power of " + target.name()}});
    steps_.push_back({.text = {"攻撃威力がｱｯﾌﾟした！", "on next turn!"}, .target = target.index, .boosted = true});
}

void Action::boostAllies(int& boosts, int count, const Phrase& for_one, const Phrase& for_all) {
    // Replaces what is left of an earlier boost and does not add to it. Attack counts it down as
    // it is used.
    boosts = count;
    steps_.push_back({.text = count == 1 ? for_one : for_all, .target = actor_.index, .boosted = true});
}

void Action::summon() {
    // Each SUMMON_ID stands for three neighbouring enemy ids, counted from 1. SUMMON_ID 2 starts
    // at FIRST_SUMMON + 3, and the draw picks one of the three from there.
    const int family = enemy::FIRST_SUMMON + MONSTERS_PER_SUMMON * (column(Skill::SUMMON_ID) - 1);
    const CharaD* monster = field_.summon(family + field_.random.below(MONSTERS_PER_SUMMON));
    if (!monster) return;
    const Phrase name = field_.lib_e.name(monster->c->ID);
    steps_.push_back(
        {.text = {name.japanese + "を召喚した！", "Appeared " + name.english + "!"}, .appear_mon = monster->index});
}

void Action::sufferAilment() {
    const bool poisoned = actor_.isAbnormal(Abnormal::POISON);
    if (!poisoned && !actor_.isAbnormal(Abnormal::FLAME)) return;
    // The harm is a share of the maximum, not of the HP left: with a maximum of 200, poison takes
    // 50 and flame 60.
    const int amount = percentOf(poisoned ? POISON_PERCENT : FLAME_PERCENT, actor_.c->getHpMax());
    actor_.c->damage(amount);
    const std::string number = std::to_string(amount);
    steps_.push_back(
        {.text = {actor_.name() + (poisoned ? "は毒で" : "は炎で") + number + "ﾀﾞﾒｰｼﾞ！",
                  actor_.name() + " received " + number + (poisoned ? " damage by Poison!" : " damage by Flame!")},
         .seID = Clip::DAMAGE,
         .target = actor_.index,
         .damage = amount,
         .left = actor_.c->getHp()});
    // Follows the damage step, so that the fall is told after the blow that caused it.
    if (!actor_.isAlive()) steps_.push_back(fall(field_, actor_));
}

void Action::rollRecoveries() {
    const std::string& name = actor_.name();
    const auto heal = [&](const Phrase& trigger, int percent) {
        steps_.push_back({.text = trigger});
        // healHp returns a reference to the step it has just added, and its text is replaced at
        // once, before another push could move it.
        healHp(actor_, percent).text = {name + "のHPが回復した！", "Recovered Hp of " + name + "!"};
    };
    // Without a need nothing is drawn, so an actor with full HP or no ailment triggers nothing.
    const auto roll = [&](bool needed, Ability ability) {
        return needed ? actor_.rollAbility(ability, field_.random) : std::nullopt;
    };

    if (const auto piece = roll(!actor_.c->isHpMax(), Ability::RECOVER)) {
        // The piece that triggered also sets the strength: with a chance of 5 percent it heals 15
        // percent of the maximum.
        heal({name + "のHP回復が発動！", name + " triggered Recover!"},
             RECOVER_FACTOR * field_.lib_i.getAbilityPer(*piece, Ability::RECOVER));
    }
    // The HP is checked again, since the small recovery may have just filled it.
    if (roll(!actor_.c->isHpMax(), Ability::RECOVER2)) {
        heal({name + "のHP大回復が発動！", name + " triggered BigRecover!"}, BIG_RECOVER_PERCENT);
    }
    // Runs after sufferAilment, so an ailment that is cured here has already done its harm for
    // this go.
    if (roll(actor_.isAbnormal(), Ability::RECOVER_AB)) {
        steps_.push_back({.text = {name + "の異常回復が発動！", name + " triggered RecoverAbnormal!"}});
        cure(actor_);
    }
}

BattleD& Action::healHp(CharaD& target, int percent) {
    const int amount = restore(*target.c, Para::HP, Para::HPMAX, percent);
    return steps_.emplace_back(BattleD{.text = recovered(target.name(), "Hp", amount),
                                       .target = target.index,
                                       .recover = amount,
                                       .left = target.c->getHp()});
}

void Action::healSp(CharaD& target, int percent) {
    const int amount = restore(*target.c, Para::SP, Para::SPMAX, percent);
    steps_.push_back({.text = recovered(target.name(), "Sp", amount),
                      .target = target.index,
                      .recoverSp = amount,
                      .left = target.c->getSp()});
}

void Action::cure(CharaD& target) {
    target.recoverAbnormal();
    steps_.push_back(
        {.text = {target.name() + "の状態異常が回復した！", "Recovered Abnormal of " + target.name() + "!"},
         .target = target.index,
         .recoverAbnormal = true});
}

}  // namespace quib::Battle
