#pragma once

#include <optional>

#include "support/game.h"

namespace quib {

/// Plays the home screen by taps, as a sensible person does. Each call first gets whatever is being announced out of
/// the way.
class HomePlayer {
public:
    explicit HomePlayer(Game& game) : game_(game) {}

    /// At most 30.
    int tapsPerSecond = 4;

    /// Waits for the home screen, closing the help pages and message boxes that are in the way.
    void dismissMessages();
    void tapHero(int times);
    /// Plays every waiting card but those that start a battle, and returns how many that were.
    int playCards();
    /// Uncovers a waiting card of that quest and taps it. False when there is none, or it does not start.
    bool playCard(int quest_id);
    /// The quest of a card that would start a battle, when one is waiting. `playCard` starts it.
    std::optional<int> bossCard() const;
    /// Plays the special time whose bar is up to its end. False when there is none.
    bool playSpecialTime();
    /// One sitting: taps for that long, and breaks off for cards and special times. Their time counts too.
    void sit(float seconds);
    /// Opens a screen through the menu or the story button. False, and back at home, when it is locked or refused.
    bool open(GameScene screen);

private:
    bool tapIfOffered(const std::string& button);
    bool uncover(const std::string& card);
    void showCardsInFront(bool in_front);
    void tapIcons();
    void rest();

    Game& game_;
};

}  // namespace quib
