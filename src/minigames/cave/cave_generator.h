#pragma once

#include <array>
#include <memory>
#include <vector>

#include "minigames/cave/cave_run.h"

namespace quib {

/// Makes one floor: the maze, the gimmicks of its theme, its monsters and its treasure.
class CaveGenerator {
public:
    struct Result {
        std::shared_ptr<MiniDungeonSaveData> floor;
        /// The party's skills that raised a chance.
        std::vector<CaveSkill> usedSkills;
    };

    /// `theme` counts from 1.
    CaveGenerator(const CaveRun& run, int f, int theme);
    Result generate();

private:
    void makeMaze();
    void spreadPoison();
    void placeStairs();
    void placeDarkness();
    void placeStatue();
    void placeOrdinaryMonsters();
    void placeSpecialMonsters();
    void placeTreasure();

    int gimmick(CaveTables::Floor column) const { return run_.tables.lib_d.get(floor_->floorID, column); }
    /// The skill's `PARAM`, noting that it was used; 0 without it.
    int skillBonus(CaveSkillType type);
    void place(CaveObject object);
    void placeMonster(int id);
    void placeOneOfFamily(int commonest);
    /// With `chance`, tries each of `chances` for one such object.
    void scatter(CaveObject object, int chance, std::array<int, 3> chances);

    const CaveRun& run_;
    Random& random_;
    const int f_;
    const int theme_index_;
    Result made_{std::make_shared<MiniDungeonSaveData>()};
    CaveFloor floor_{*made_.floor};
};

}  // namespace quib
