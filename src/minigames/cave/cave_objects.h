#pragma once

#include "minigames/cave/cave_run.h"

namespace quib {

/// What happens when the hero steps on an object.
class CaveObjects {
public:
    /// For the object under the hero. What is picked up is taken at once; what waits on a question is left to the
    /// steps.
    static CaveEvents makeEvent(CaveRun& run, CaveObject object);

private:
    explicit CaveObjects(CaveRun& run) : run_(run), floor_(run.floor()) {}

    void stepOn(CaveObject object);
    void say(const Phrase& line, CaveSe sound = CaveSe::NONE) { events_.push_back({.text = line, .seID = sound}); }
    void offerNextFloor(const Phrase& line = {});
    void keyedStairs();
    void mushroom();
    void treasureBox();
    void skullBox();
    void skullReward();
    void skullTrap();
    void hurtEverybody();
    /// The step on which a skull box is used up.
    void spendBox(CaveEvent step);

    CaveRun& run_;
    CaveFloor floor_;
    CaveEvents events_;
};

}  // namespace quib
