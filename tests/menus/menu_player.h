#pragma once

#include <optional>

#include "support/game.h"

namespace quib {

/// Uses the menu screens as a sensible player does, by taps alone. Each call starts on its open screen and ends on the
/// home screen.
class MenuPlayer {
public:
    explicit MenuPlayer(Game& game) : game_(game) {}

    /// The cheapest orb that the gold pays for, and of equals the most useful. Nothing when a visit is not worth it.
    static std::optional<Orb> nextOrb(const GameData& gd);

    /// In the shop: buys orbs while the gold lasts. Returns how many.
    int buyOrbs();
    /// On the new-hero screen. False when the type is locked or the start is refused.
    bool startRun(CharacterData::BraveID type);

private:
    Game& game_;
};

}  // namespace quib
