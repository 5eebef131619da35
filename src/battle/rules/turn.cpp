/*
 * Runs one turn of a boss battle. Once the heroes have their commands, `enemySetting` lets the
 * enemies choose and `makeOrder` queues everyone who is ready. `next` then tells what comes: for
 * an action, `make` takes the front of the queue and resolves it, and at the turn's end `end`
 * rolls for cures and moves the blue dragon's phases on. What happened comes back as steps for the
 * playback, while the field itself is already changed.
 */
#include "battle/rules/turn.h"

#include <algorithm>

#include "battle/rules/action.h"
#include "battle/rules/enemy_ai.h"

namespace quib::Battle {
namespace {

using Side = CharaD::Type;

/// The shares of the blue dragon's HP at which it takes notice, starts to glow and glows more.
constexpr float VELMO_NOTICES = 0.995f;
// With 1000 HP at most, the three shares are reached at 995, 750 and 400.
constexpr float VELMO_GLOWS = 0.75f;
constexpr float VELMO_BLAZES = 0.4f;
/// The turns that it waits to be hurt.
constexpr int VELMO_PATIENCE = 5;

bool isReady(const CharaD& chara) {
    return chara.isAlive() && chara.skillOK;
}

int speedOf(const CharaD& chara) {
    return chara.c->getPara(CharacterData::Para::SPEED);
}

bool choseGuard(const ItemDataLib& lib_i, const CharaD& chara) {
    using SkillType = ItemDataLib::SkillType;
    // The column exists for skills only, so items are ruled out first.
    return lib_i.isSkill(chara.skill) &&
           lib_i.as<SkillType>(chara.skill, ItemDataLib::ParaSkill::SKILL_TYPE) == SkillType::GUARD;
}

}  // namespace

// Must run after the heroes' commands, which count the ready combatants to find their order, and
// before `makeOrder`, which skips anyone not ready.
void Turn::enemySetting() {
    for (CharaD& chara : field_.list_c) battle_enemy_AI(field_, chara);
}

void Turn::makeOrder() {
    std::vector<int> heroes = field_.indices([](const CharaD& chara) { return chara.isHero() && isReady(chara); });
    std::ranges::stable_sort(heroes, {}, [&](int index) { return field_.list_c[index].order; });
    battle_order.assign(heroes.begin(), heroes.end());

    for (CharaD& chara : field_.list_c) {
        if (!isReady(chara)) continue;
        // The sword and the shield never get a place in the queue, but the guard check below still
        // covers them.
        if (!chara.isHero() && !chara.isEnemy(enemy::SWORD) && !chara.isEnemy(enemy::SHIELD)) insertEnemy(chara);
        // At once, so that a guard also stops the blows of those who are quicker.
        if (!chara.targetOff && choseGuard(field_.lib_i, chara)) chara.skill_guard = true;
    }
    field_.battle_toall = field_.battle_powerUp = 0;
}

void Turn::insertEnemy(const CharaD& enemy) {
    // Without a hero's command in the queue, no enemy acts in this turn.
    if (battle_order.empty()) return;
    // The last place always stays a hero's, however slow the enemy is.
    const auto slower = std::find_if(battle_order.begin(), battle_order.end() - 1,
                                     [&](int index) { return speedOf(field_.list_c[index]) < speedOf(enemy); });
    // The heroes stand in command order, not by speed, so the enemy goes before the first slower
    // one. Among heroes of speed 30, 10 and 20, an enemy of 15 lands between 30 and 10. One of
    // speed 5 finds nobody slower and goes just before the 20. On equal speed the one already
    // queued stays ahead.
    battle_order.insert(slower, enemy.index);
}

// The order of the checks matters. A fallen party loses even if the boss is down too, and a final
// blast is armed before victory is considered. Each ACTION must be followed by `make`: asking
// again after a blast was armed would give VICTORY and skip it.
Turn::Next Turn::next() {
    if (field_.living(Side::PARTY).empty()) return Next::DEFEAT;
    // The mode is tested first because `Field::part` fails when the body is not in this battle.
    if (field_.mode == Mode::DAIMAO && armFinalBlast(enemy::DAIMAO, skill::DAIMAO_BLAST)) return Next::ACTION;
    if (field_.mode == Mode::VELMO && armFinalBlast(enemy::VELMO, skill::VELMO_BLAST)) return Next::ACTION;
    if (field_.living(Side::ENEMY).empty()) return Next::VICTORY;

    // Drops those who fell or went out of reach after they were queued.
    for (; !battle_order.empty(); battle_order.pop_front()) {
        const CharaD& chara = field_.list_c[battle_order.front()];
        // The blue dragon is out of reach already when it calls its first monsters.
        if (isReady(chara) && (!chara.targetOff || chara.skill == skill::FIRST_SUMMON)) return Next::ACTION;
    }
    return Next::TURNEND;
}

bool Turn::armFinalBlast(int body_id, int blast) {
    CharaD& body = field_.part(body_id);
    // `bom` keeps the blast to once in a battle.
    if (body.isAlive() || body.bom) return false;
    body.bom = body.skillOK = true;
    body.skill = blast;
    body.targets = field_.living(Side::PARTY);
    // The body is dead, so the loop in `next` would drop it; that is why `next` returns at once
    // after arming.
    battle_order.push_front(body.index);
    // The remaining parts and summons fall with the body, so that `next` finds no living enemy
    // after the blast.
    for (const int index : field_.living(Side::ENEMY)) field_.list_c[index].c->setPara(CharacterData::Para::HP, 0);
    return true;
}

Steps Turn::make() {
    if (battle_order.empty()) return {};
    CharaD& actor = field_.list_c[battle_order.front()];
    // Removed before the action is resolved, so the actor is not served twice. The reference to it
    // survives monsters joining the list.
    battle_order.pop_front();
    return Action::resolve(field_, actor);
}

Steps Turn::end() {
    ++field_.turn;
    Steps steps;
    for (CharaD& chara : field_.list_c) {
        if (!chara.isAlive()) continue;
        // Combatants out of reach keep their guard and power-up for now, but they still roll for a
        // cure.
        if (!chara.targetOff) chara.turnEnd();
        rollCure(chara, steps);
    }
    if (field_.mode == Mode::VELMO) advanceVelmo(steps);
    return steps;
}

// At most one cure in a turn: wetness gets its roll only when there is no other ailment. Both are
// checked before rolling, because a chance of 0 can still come up.
void Turn::rollCure(CharaD& chara, Steps& steps) {
    const std::string& name = chara.name();
    if (chara.isAbnormal()) {
        if (!chara.recoverAbnormalAuto(field_.random)) return;
        steps.push_back({.text = {name + "の状態異常が回復した！", "Recovered abnormal of " + name + "!"},
                         .target = chara.index,
                         .recoverAbnormal = true});
    } else if (chara.isAbnormal2() && chara.recoverAbnormal2Auto(field_.random)) {
        steps.push_back({.text = {name + "の濡れ状態が回復した！", "Recovered water of " + name + "!"},
                         .target = chara.index,
                         .recoverAbnormal2 = true});
    }
}

// Moves on by one phase at most in each turn end. A dragon hurt from 80% to 30% in one turn enters
// `BATTLE2` now and `BATTLE3` at the next turn end.
void Turn::advanceVelmo(Steps& steps) {
    const CharaD& body = field_.part(enemy::VELMO);
    const auto isDownTo = [&](float share) {
        return static_cast<float>(body.c->getHp()) <= static_cast<float>(body.c->getHpMax()) * share;
    };
    const auto enter = [&](VelmoS phase, const Phrase& text) {
        field_.velmo_s = phase;
        steps.push_back({.text = text, .target = body.index, .velmo_s = phase});
    };

    switch (field_.velmo_s) {
        case VelmoS::APPEAR:
            // Tested before the patience, so a wound in the fifth turn still starts the summon
            // phase. `end` has already counted the turn, so an unhurt dragon leaves at the fifth
            // turn end.
            if (isDownTo(VELMO_NOTICES)) {
                enter(VelmoS::SUMMON, {"ヴェルモがさらに近づいてきた！！", "Velmo more approached!!"});
            } else if (field_.turn >= VELMO_PATIENCE) {
                field_.velmo_escape = true;
                enter(VelmoS::ESCAPE, {"ヴェルモが離れていく！！", "Velmo go away!!"});
            }
            break;
        case VelmoS::SUMMON:
            if (!field_.velmo_firstSummon) steps.push_back({.target = body.index, .velmo_hide = true});
            field_.velmo_firstSummon = true;
            // The dragon stays hidden until all four positions are free again, which can already
            // be so at the first turn end of this phase.
            if (field_.battle_summmon_get_emptySlotNum() < Field::SUMMON_POSITIONS) break;
            for (CharaD& chara : field_.list_c) chara.targetOff = false;
            enter(VelmoS::BATTLE1, {"ヴェルモが唸りを上げた！！", "Velmo roared!!"});
            break;
        case VelmoS::BATTLE1:
            if (isDownTo(VELMO_GLOWS)) enter(VelmoS::BATTLE2, {"ヴェルモが発光しはじめた！", "Velmo began to flash!"});
            break;
        case VelmoS::BATTLE2:
            if (!isDownTo(VELMO_BLAZES)) break;
            enter(VelmoS::BATTLE3, {"ヴェルモがさらに発光する！！", "Velmo began to more flash!"});
            break;
        default: break;
    }
}

}  // namespace quib::Battle
