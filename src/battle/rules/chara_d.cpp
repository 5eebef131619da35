/*
 * Holds one combatant's state through a battle: a hero's shared record with its own copy of the
 * stock, or an enemy's parameters, together with ailments, guard and power-up. Setting up a hero
 * also sums its equipment, and the ability lookups walk the same stock in carried order. An
 * ailment draws its chance of a cure when it is set, and the automatic recoveries roll against
 * that stored number later. The rolls use the generator that the caller passes in, so the order of
 * the calls affects the outcome.
 */
#include "battle/rules/chara_d.h"

#include <algorithm>

#include "state/safe_math.h"

namespace quib::Battle {
namespace {

using Equip = ItemDataLib::ParaItemEq;
using ItemType = ItemDataLib::ItemType;

// Gives 20 to 44. `kakuritu` compares with >=, so a drawn 20 cures on rolls 0 to 20, or 21 times
// in a hundred.
int drawCureChance(Random& random) {
    return 20 + random.below(25);
}

}  // namespace

void CharaD::setBrave(int place, std::shared_ptr<BraveData> hero) {
    index = place;
    type = Type::PARTY;
    c = hero->cData;
    items = BattleItemData::copy(hero->items);
    // A record may come from a version with other items.
    std::erase_if(items, [&](const BattleItemData& item) { return !lib_i->has(item.ID); });
    braveData = std::move(hero);
    // Must follow the clean-up above, since it looks the remaining items up in the table.
    setEquip();
}

void CharaD::setEnemy(int place, std::shared_ptr<CharacterData> parameters) {
    index = place;
    type = Type::ENEMY;
    c = std::move(parameters);
}

int CharaD::getItemIndex(int itemid) const {
    const auto found = std::ranges::find(items, itemid, &BattleItemData::ID);
    return found == items.end() ? NOBODY : static_cast<int>(found - items.begin());
}

int CharaD::getItemNum(int itemid) const {
    const int at = getItemIndex(itemid);
    return at == NOBODY ? 0 : items[at].num;
}

// An item that is not carried is ignored. One that runs out keeps its entry at 0, so the indices
// of the others still hold.
void CharaD::addItemNum(int itemid, int x) {
    if (const int at = getItemIndex(itemid); at != NOBODY) items[at].num = std::max(0, safeAdd(items[at].num, x));
}

// Each entry counts once, whatever its `num`: weapons of 50 and 25 give 0.75. The sums do not
// follow later changes to `items` by themselves.
void CharaD::setEquip() {
    const auto total = [this](ItemType kind, Equip column) {
        float sum = 0;
        for (const BattleItemData& item : items) {
            if (isOfKind(item.ID, kind)) sum += static_cast<float>(lib_i->get(item.ID, column));
        }
        return sum / 100;
    };
    equip_powerNum = total(ItemType::WEAPON, Equip::ATTACK_PER);
    equip_guardNum = total(ItemType::ARMOUR, Equip::GUARD_PER);
}

std::vector<int> CharaD::getHaveAbilityEquip(Ability ability) const {
    constexpr std::array SLOTS{Equip::ABILITY1_ID, Equip::ABILITY2_ID, Equip::ABILITY3_ID};
    std::vector<int> ids;
    for (const BattleItemData& item : items) {
        const auto holdsIt = [&](Equip slot) { return lib_i->as<Ability>(item.ID, slot) == ability; };
        // A piece is listed once even when several of its slots hold the ability.
        if (lib_i->isEquipment(item.ID) && std::ranges::any_of(SLOTS, holdsIt)) ids.push_back(item.ID);
    }
    return ids;
}

std::optional<int> CharaD::rollAbility(Ability ability, Random& random) const {
    for (const int id : getHaveAbilityEquip(ability)) {
        if (random.chance(lib_i->getAbilityPer(id, ability))) return id;
    }
    return std::nullopt;
}

bool CharaD::isOfKind(int itemid, ItemType kind) const {
    return lib_i->isEquipment(itemid) && lib_i->as<ItemType>(itemid, Equip::TYPE) == kind;
}

bool CharaD::carries(ItemType kind, Element element) const {
    return std::ranges::any_of(items, [&](const BattleItemData& item) {
        return isOfKind(item.ID, kind) && lib_i->as<Element>(item.ID, Equip::ELEMENT) == element;
    });
}

void CharaD::setAbnormal(Abnormal ailment, Random& random) {
    abnormal = ailment;
    abnormal_per = drawCureChance(random);
}

void CharaD::recoverAbnormal() {
    abnormal = Abnormal::NONE;
    abnormal_per = 0;
}

// Rolls even without an ailment, and a chance of 0 can still come up, so ask `isAbnormal` first.
bool CharaD::recoverAbnormalAuto(Random& random) {
    const bool cured = kakuritu(abnormal_per, random);
    if (cured) recoverAbnormal();
    return cured;
}

void CharaD::setAbnormal2(Abnormal2 ailment, Random& random) {
    abnormal2 = ailment;
    abnormal2_per = drawCureChance(random);
}

void CharaD::recoverAbnormal2() {
    abnormal2 = Abnormal2::NONE;
    abnormal2_per = 0;
}

bool CharaD::recoverAbnormal2Auto(Random& random) {
    const bool cured = kakuritu(abnormal2_per, random);
    if (cured) recoverAbnormal2();
    return cured;
}

void CharaD::setNextUp(int per) {
    nextUp_per = per;
    nextUp_turn = 0;
}

void CharaD::upNextUp() {
    // The first turn end only brings the counter to 1; the second brings it to 2 and clears the
    // power-up. One set in turn 3 therefore still works in turn 4.
    if (nextUp_per != 0 && ++nextUp_turn > 1) resetNextUp();
}

void CharaD::turnEnd() {
    upNextUp();
    skill_guard = false;
}

}  // namespace quib::Battle
