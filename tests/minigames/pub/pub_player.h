#pragma once

#include "minigames/mini_game_player.h"
#include "minigames/pub/mini_card.h"

namespace quib {

/// Bets, plays its cards and spends its winnings at the draw machine. A match that has begun is played to its end.
class PubPlayer : public MiniGamePlayer<MiniCard> {
public:
    using MiniGamePlayer::MiniGamePlayer;

    void make(const PubMove& move);

private:
    int floorsDone() override { return game_.data().sd.minic_f - 1; }
    bool hasLost(const MiniCard& pub) override { return pub.isIn(Scene::LOSE); }
    bool choose(const MiniCard& pub, bool leaving) override;
};

}  // namespace quib
