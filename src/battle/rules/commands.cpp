/*
 * Turns the player's choices into commands stored on the combatants. `usableCommands` and
 * `candidatesFor` give what may be chosen, `giveCommand` stores the choice, and `withdrawCommand`
 * takes it back. The order is a run of numbers from 0 without gaps, derived from how many
 * combatants have `skillOK` set. The flags must therefore be cleared at the start of a turn, and
 * the enemies must choose only after the heroes.
 */
#include "battle/rules/commands.h"

namespace quib::Battle {
namespace {

using ItemColumn = ItemDataLib::ParaItem;
using SkillColumn = ItemDataLib::ParaSkill;

/// Everyone on the side that a command is aimed at whom it can affect, in reach or not.
std::vector<int> sideAimedAt(const Field& field, int id) {
    // Any other kind counts as the enemies' side, so `NONE` and `MYSELF` have to be handled before
    // calling this.
    const Target kind = targetOf(field.lib_i, id);
    const bool heroes = kind == Target::PARTY || kind == Target::PARTY_ALL;
    const bool dead_ok = revives(field.lib_i, id);
    return field.indices([&](const CharaD& chara) { return chara.isHero() == heroes && (dead_ok || chara.isAlive()); });
}

/// Closes the gap that a withdrawn command has left in the order.
void command_upOrder(Field& field, int gap) {
    for (CharaD& chara : field.list_c) {
        // With orders 0 to 3 and 1 withdrawn, 2 becomes 1 and 3 becomes 2.
        if (chara.skillOK && chara.order > gap) --chara.order;
    }
}

}  // namespace

int costOf(const ItemDataLib& lib_i, int id) {
    if (!lib_i.isSkill(id)) return 0;
    return ItemDataLib::makeSPValue(lib_i.get(id, SkillColumn::SP_LV), lib_i.get(id, SkillColumn::SP_NUM));
}

Target targetOf(const ItemDataLib& lib_i, int id) {
    return lib_i.isSkill(id) ? lib_i.as<Target>(id, SkillColumn::TARGET) : lib_i.as<Target>(id, ItemColumn::TARGET);
}

bool revives(const ItemDataLib& lib_i, int id) {
    return !lib_i.isSkill(id) && lib_i.get(id, ItemColumn::DEAD) != 0;
}

std::vector<int> usableCommands(const ItemDataLib& lib_i, const std::vector<BattleItemData>& carried, int sp) {
    std::vector<int> ids{skill::ESCAPE, skill::ATTACK, skill::GUARD};
    for (const BattleItemData& item : carried) {
        if (lib_i.isSkill(item.ID) || (item.num > 0 && !lib_i.isEquipment(item.ID))) ids.push_back(item.ID);
    }
    // A negative `sp` counts as 0, so commands that cost nothing stay available.
    std::erase_if(ids, [&](int id) { return costOf(lib_i, id) > std::max(sp, 0); });
    return ids;
}

// Only the flag is reset; the old skill, targets and order stay behind and mean nothing until it
// is set again.
void clearCommands(Field& field) {
    for (CharaD& chara : field.list_c) chara.skillOK = false;
}

std::vector<int> candidatesFor(const Field& field, int hero, int id) {
    const Target kind = targetOf(field.lib_i, id);
    if (kind == Target::NONE) return {};
    if (kind == Target::MYSELF) return {hero};
    std::vector<int> candidates = sideAimedAt(field, id);
    std::erase_if(candidates, [&](int index) { return field.list_c[index].targetOff; });
    return candidates;
}

void giveCommand(Field& field, int hero, int id, int tapped) {
    CharaD& chara = field.list_c.at(hero);
    switch (targetOf(field.lib_i, id)) {
        case Target::NONE: chara.targets.clear(); break;
        case Target::PARTY_ALL:
        // Unlike `candidatesFor`, this keeps combatants that are out of reach.
        case Target::ENEMY_ALL: chara.targets = sideAimedAt(field, id); break;
        default: chara.targets = {tapped};
    }
    chara.skill = id;
    // Counted before the hero's own flag is set, so the first hero gets 0. A hero that already has
    // a command must withdraw it first, or it would count itself.
    chara.order = static_cast<int>(field.indices([](const CharaD& other) { return other.skillOK; }).size());
    chara.skillOK = true;
}

void withdrawCommand(Field& field, int hero) {
    CharaD& withdrawn = field.list_c.at(hero);
    withdrawn.skillOK = false;
    command_upOrder(field, withdrawn.order);
}

std::vector<int> waitingHeroes(const Field& field) {
    return field.indices([](const CharaD& chara) { return chara.isHero() && chara.isAlive() && !chara.skillOK; });
}

}  // namespace quib::Battle
