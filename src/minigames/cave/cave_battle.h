#pragma once

#include <optional>
#include <string>
#include <vector>

#include "minigames/cave/cave_run.h"

namespace quib {

/// One battle of the party against the monster on a cell, from the meeting to the spoils. Its turns are `CaveTurn`s.
class CaveBattle {
public:
    using Lines = std::vector<Phrase>;

    /// Resets everybody's battle fields and forms the groups of like monsters. A monster must stand on the cell.
    CaveBattle(CaveRun& run, MyWork::TilePos cell);

    CaveRun& run;
    const MyWork::TilePos battle_enemyPos;
    /// In the floor's list, which only grows while the floor lasts.
    CharacterData& battle_enemyD;
    const std::string battle_eName;

    /// A column of the enemy's row.
    int enemyColumn(CaveTables::Monster column) const { return run.tables.lib_m.get(battle_enemyD.ID, column); }
    bool isStatue() const { return enemyColumn(CaveTables::Monster::STATUE) > 0; }

    /// Takes the enemy off the floor and pays what it leaves. Returns the lines that say so.
    Lines win();
    /// Whether the beaten enemy offers to join. A skill that helped is named in `lines`.
    bool rollRecruit(Lines& lines) const;
    /// Under a blue seal, the enemy that is left standing heals. True when it did.
    bool battle_loseAndEscapeTask();

private:
    void liftGimmicks(Lines& lines);
    void weakenBlueSeal(Lines& lines);
    void paySpoils(Lines& lines);
    /// The `PARAM` of the party's skill, which is named in `lines`; 0 without one.
    int skillBonus(CaveSkillType type, Lines& lines) const;
};

}  // namespace quib
