/*
 * Answers what a row of the item table is and what it is worth in battle.
 */
#include "state/tables.h"

#include <algorithm>
#include <utility>

#include "state/character_data.h"
#include "state/safe_math.h"

namespace quib {

// The row's kind is checked first, since column 8 holds `TYPE_MAGIC` in a skill's row.
bool ItemDataLib::isEquipment(int id) const {
    return as<Type>(id, Para::TYPE) == Type::ITEM && as<ItemType>(id, ParaItemEq::TYPE) > ItemType::CONSUMABLE;
}

int ItemDataLib::getAbilityPer(int id, Ability ability) const {
    using enum ParaItemEq;
    if (!isEquipment(id)) return 0;
    // The first matching slot wins; a repeated ability is not added up.
    for (const auto& [which, percent] : {std::pair{ABILITY1_ID, ABILITY1_PER}, std::pair{ABILITY2_ID, ABILITY2_PER},
                                         std::pair{ABILITY3_ID, ABILITY3_PER}}) {
        if (as<Ability>(id, which) == ability) return get(id, percent);
    }
    return 0;
}

// A share that rounds down to nothing still costs 1, such as 3 split by 5.
int ItemDataLib::makeSPValue(int lv, int num) {
    return num == 0 ? 0 : std::max(1, safeDiv(CharacterData::makeDefaultPara(lv), num));
}

}  // namespace quib
