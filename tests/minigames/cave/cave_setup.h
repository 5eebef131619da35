#pragma once

#include <string>
#include <vector>

#include "minigames/cave/cave_run.h"

namespace quib {

/// A hand-drawn floor for a saved record, which leaves the run ready to be taken up.
///
///     .  floor    #  wall    ~  swamp    @  the hero    M  the monster    o  the object
struct CaveSketch {
    std::vector<std::string> rows{"@M"};
    int floor = 1;
    int theme = 1;
    int monster = 11;
    int monsterHp = 1000;
    int monsterPower = 100;
    CaveObject object = CaveObject::STAIRS;
    /// The monsters of the party, at the level of the hero.
    std::vector<int> party;

    void applyTo(SaveData& sd) const;
};

}  // namespace quib
