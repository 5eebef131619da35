#include "minigames/cave/mini_dungeon_map_tip_ctr.h"

namespace quib {
namespace {

/// A boss spills over its tile, to stand out from its minions.
constexpr float BOSS_SCALE = 1.3f;

}  // namespace

void MiniDungeonMapTipCtr::initEnemy(int hp, int max, bool boss) {
    gauge->setInit(max, hp);
    ob_boss->setActive(boss);
    if (boss) img_self->node().setScale(BOSS_SCALE);
}

void MiniDungeonMapTipCtr::efUpOn(int n) {
    for (int i = 0; i < std::ssize(obs_up); ++i) obs_up[i]->setActive(i < n);
}

}  // namespace quib
