/*
 * Answers questions that one table row cannot: which of a monster's skills has a given type, going
 * by column order, and which of the monsters in a theme's row turns up.
 */
#include "minigames/cave/cave_tables.h"

#include <algorithm>

#include "engine/error.h"
#include "state/character_data.h"

namespace quib {

int CaveTables::getMonsterSkill(int monster_id, CaveSkillType type) const {
    // IDs from BRAVE up belong to heroes and are turned away before the monster table is read.
    if (monster_id >= CharacterData::BRAVE) return 0;
    for (const Monster column : SKILL_COLUMNS) {
        const int skill = lib_m.get(monster_id, column);
        if (skill != 0 && lib_ms.as<CaveSkillType>(skill, Skill::TYPE) == type) return skill;
    }
    return 0;
}

int CaveTables::drawMonster(int floor_id, Random& random) const {
    const auto monsterIn = [&](Floor column) { return lib_d.get(floor_id, column); };
    if (std::ranges::none_of(MONSTER_COLUMNS, monsterIn)) fail("{}: row {} names no monster", lib_d.path(), floor_id);
    // Empty columns are drawn again, and the check above makes sure that the loop can end. A
    // monster named in two columns comes twice as often as one named in a single column.
    while (true) {
        if (const int id = monsterIn(MONSTER_COLUMNS[random.below(std::size(MONSTER_COLUMNS))])) return id;
    }
}

}  // namespace quib
