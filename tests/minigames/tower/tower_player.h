#pragma once

#include "minigames/mini_game_player.h"
#include "minigames/tower/mini_battle.h"
#include "minigames/tower/sign_reader.h"

namespace quib {

/// Climbs while it has half its HP, and runs from a fight that outlasts its time. Keep one for a whole playthrough: it
/// remembers the monsters between visits.
class TowerPlayer : public MiniGamePlayer<MiniBattle> {
public:
    using MiniGamePlayer::MiniGamePlayer;

private:
    int floorsDone() override;
    bool hasLost(const MiniBattle& tower) override { return tower.fight().braveCharaData->isDead(); }
    bool choose(const MiniBattle& tower, bool leaving) override;
    void fight(const MiniBattle& tower);

    SignReader reader_;
};

}  // namespace quib
