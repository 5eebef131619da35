#pragma once

#include <string>

#include "support/game.h"

namespace quib {

/// Plays the name panel and the ranking window by taps and typing.
class OnlinePlayer {
public:
    explicit OnlinePlayer(Game& game) : game_(game) {}

    /// Types a name into the name panel, and waits until the server has accepted it.
    void registerName(const std::string& name = "Tester");
    /// Waits for the ranking window, dismisses its messages and closes it. From the home screen or the open menu, it
    /// taps its way there first. Returns the gold that the visit paid.
    int visitRanking();
    /// Waits until the ranking window has finished with the server.
    void awaitRanking();
    /// Dismisses the window's messages and closes it.
    void closeRanking();

private:
    Game& game_;
};

}  // namespace quib
