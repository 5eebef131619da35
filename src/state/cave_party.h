#pragma once

#include <memory>
#include <vector>

#include "state/character_data.h"
#include "state/minigame_tables.h"

namespace quib {

/// How the monsters of the cave party follow the hero's level. The cave and the home screen's HP recovery both use it.
struct CaveParty {
    /// As the `hp` of `makePartyData`: in full health.
    static constexpr int FULL_HP = -1;

    static std::shared_ptr<CharacterData> makePartyData(const MiniDungeonMonsterDataLib& monsters, int id, int lv,
                                                        int hp);
    /// The level's default parameter, 10 % higher for each point of `num` above 0 and 3 % lower for each below.
    static int makePartyDataValue(int num, int lv);
    /// Refits every member after the hero.
    static void enableLvToParaParty(const MiniDungeonMonsterDataLib& monsters, int lv,
                                    const std::vector<std::shared_ptr<CharacterData>>& party);
    /// The member keeps its HP, up to the new maximum. One that the table does not know stays as it is.
    static void enableLvToParaParty(const MiniDungeonMonsterDataLib& monsters, int lv, CharacterData& member);
};

}  // namespace quib
