/*
 * Works out maximum HP and power for the cave party from a level and each monster's numbers in the
 * table. New members and refitted ones both pass through `fitToLevel`, so the two agree at the
 * same level.
 */
#include "state/cave_party.h"

#include <algorithm>

#include "state/safe_math.h"

namespace quib {
namespace {

using Para = CharacterData::Para;

void fitToLevel(const MiniDungeonMonsterDataLib& monsters, int lv, CharacterData& member) {
    using Column = MiniDungeonMonsterDataLib::Para;
    member.setPara(Para::LV, lv);
    member.setPara(Para::HPMAX, CaveParty::makePartyDataValue(monsters.get(member.ID, Column::HPNUM_PARTY), lv));
    member.setPara(Para::POWER, CaveParty::makePartyDataValue(monsters.get(member.ID, Column::POWERNUM_PARTY), lv));
    // This must follow the new maximum. HP is only ever lowered here: 30 of 50 stays 30 when the
    // maximum rises to 60.
    member.setPara(Para::HP, std::min(member.getHp(), member.getHpMax()));
}

}  // namespace

std::shared_ptr<CharacterData> CaveParty::makePartyData(const MiniDungeonMonsterDataLib& monsters, int id, int lv,
                                                        int hp) {
    auto member = std::make_shared<CharacterData>();
    member->ID = id;
    member->setPara(Para::HP, hp);
    fitToLevel(monsters, lv, *member);
    // `FULL_HP` is below any maximum, so it came through the fitting unchanged and can be replaced
    // now that the maximum is known.
    if (hp == FULL_HP) member->setPara(Para::HP, member->getHpMax());
    return member;
}

int CaveParty::makePartyDataValue(int num, int lv) {
    const int base = CharacterData::makeDefaultPara(lv);
    const float step = num >= 0 ? 0.1f : 0.03f;
    // At level 4000 the base is 10: a `num` of 3 gives 10 + 3 = 13, and -2 gives 10 - 0.6, cut to
    // 9. The product is taken in 64 bits, as it may not fit an `int`.
    return truncToInt(static_cast<float>(base) + step * static_cast<float>(std::int64_t{num} * base));
}

void CaveParty::enableLvToParaParty(const MiniDungeonMonsterDataLib& monsters, int lv,
                                    const std::vector<std::shared_ptr<CharacterData>>& party) {
    // Index 0 is the hero, whose parameters do not come from the monster table. The other places
    // must not be null.
    for (std::size_t i = 1; i < party.size(); ++i) enableLvToParaParty(monsters, lv, *party[i]);
}

void CaveParty::enableLvToParaParty(const MiniDungeonMonsterDataLib& monsters, int lv, CharacterData& member) {
    if (monsters.has(member.ID)) fitToLevel(monsters, lv, member);
}

}  // namespace quib
