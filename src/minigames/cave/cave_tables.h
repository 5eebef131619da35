#pragma once

#include "minigames/cave/cave_codes.h"
#include "state/minigame_tables.h"

namespace quib {

/// The cave's three tables, and the look-ups that go across them.
struct CaveTables {
    using Floor = MiniDungeonDungeonDataLib::Para;
    using Monster = MiniDungeonMonsterDataLib::Para;
    using Skill = MiniDungeonSkillDataLib::Para;

    static constexpr Monster SKILL_COLUMNS[]{Monster::SKILL1, Monster::SKILL2, Monster::SKILL3, Monster::SKILL4};
    static constexpr Floor MONSTER_COLUMNS[]{Floor::MONSTER1, Floor::MONSTER2, Floor::MONSTER3, Floor::MONSTER4,
                                             Floor::MONSTER5};

    MiniDungeonDungeonDataLib lib_d;
    MiniDungeonMonsterDataLib lib_m;
    MiniDungeonSkillDataLib lib_ms;

    /// The monster's first skill of that type, or 0. Heroes have none.
    int getMonsterSkill(int monster_id, CaveSkillType type) const;
    std::string getSkillName(int skill_id) const { return lib_ms.name(skill_id); }
    /// One of a theme's ordinary monsters. An error when its row names none.
    int drawMonster(int floor_id, Random& random) const;
};

}  // namespace quib
