/*
 * Supplies the names of card abilities and fills a PubCard from its row of the card table. The
 * constructor derives maximum HP and power from the level; of the methods here, addHp changes a
 * card and the others just read it.
 */
#include "minigames/pub/pub_card.h"

#include <algorithm>
#include <array>

#include "state/character_data.h"
#include "state/safe_math.h"

namespace quib {

using Para = MiniCardDataLib::Para;

Phrase abilityName(PubAbility ability) {
    switch (ability) {
        case PubAbility::FLAME: return {"炎を吐く", "Flame"};
        case PubAbility::TOUGH: return {"ゴツイ", "Tough"};
        case PubAbility::BITE: return {"かみつく", "Bite"};
        case PubAbility::ACCUMULATE: return {"溜める", "Accumulate"};
        case PubAbility::WATER_RESISTANT: return {"水耐性", "Water resistant"};
        case PubAbility::CHAOS: return {"混沌", "Chaos"};
        case PubAbility::HEALING: return {"癒し", "Healing"};
        case PubAbility::DARK_SWORD: return {"闇剣", "Dark sword"};
        case PubAbility::BLAZE: return {"灼熱", "Blaze"};
        case PubAbility::BLUE: return {"青い力", "Blue"};
        default: return {};
    }
}

// Members initialise in declaration order: lv has to come before hpMax, and hpMax before hp, since
// each feeds the next.
PubCard::PubCard(const MiniCardDataLib& lib, int cardid, int level)
    : id(cardid),
      name(lib.name(id)),
      rare(lib.get(id, Para::RARE)),
      gachaPer(lib.get(id, Para::GACHAPER)),
      powerNum(lib.get(id, Para::POWERNUM)),
      element(lib.as<MonsterElement>(id, Para::ELEMENT)),
      ability(lib.as<PubAbility>(id, Para::ABILITY_ID)),
      abilityPer(lib.get(id, Para::ABILITY_PER)),
      lv(level),
      hpMax(CharacterData::makeEnemyHp(lv, lib.get(id, Para::HPNUM))),
      hp(hpMax),
      power(CharacterData::makeEnemyPower(lv, powerNum)) {}

void PubCard::addHp(int x) {
    // A negative x is damage. At 90 of 100 HP, adding 20 gives 100. Reaching 0 does not set dead.
    hp = std::clamp(safeAdd(hp, x), 0, hpMax);
}

int PubCard::upChance() const {
    constexpr std::array BY_RARITY{0, 100, 70, 50, 30, 20, 20};
    // The seven entries match rarities 0 to 6, and the clamp keeps other values inside the array:
    // rarity 9 reads entry 6, 20%.
    return BY_RARITY[std::clamp(rare, 0, MAX_RARITY)];
}

int PubCard::getTuyosa() const {
    return safeAdd(hpMax, power);
}

}  // namespace quib
