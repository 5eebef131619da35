#pragma once

#include <vector>

#include "minigames/cave/cave_run.h"

namespace quib {

/// The rules of a floor outside its battles: walking, poison, the red statue, rice balls, arriving and going down.
class CaveField {
public:
    /// What one step led to.
    struct Step {
        /// The HP that each member lost to a swamp; empty when it had no effect.
        std::vector<int> poison;
        bool heroFell = false;
        /// What lay on the new cell.
        CaveObject object = CaveObject::NONE;
        CaveEvents events;
    };

    explicit CaveField(CaveRun& run) : run_(run) {}

    /// The cell ahead must be walkable.
    Step walk(MyWork::Direction direction);
    std::vector<int> main_poison();
    CaveEvents redStatueAppeareEnemy();
    /// There must be one to eat.
    CaveEvents eatOnigiri();
    /// The party's skills that act on arriving at a floor.
    CaveEvents makeEventFieldSkill();
    /// Pays for the floor and makes the next, or clears the cave after the last. Returns the lines that say so.
    std::vector<Phrase> captureFloor();

private:
    CaveRun& run_;
};

}  // namespace quib
