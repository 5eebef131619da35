#pragma once

#include <algorithm>

#include "home/home_player.h"

namespace quib {

/// A game that has reached the home screen, from a record changed by `edit`.
class HomeGame : public Game {
public:
    explicit HomeGame(std::function<void(SaveData&)> edit = {}, DriverSetup setup = {})
        : Game(savedWith(std::move(edit), std::move(setup))) {
        untilScene(GameScene::LEVELUP);
    }

    HomePlayer player{*this};

    SaveData& sd() { return data().sd; }
    CharacterData& hero() { return *data().getBraveData().cData; }
    /// How often an effect under "sound/se/" has been played.
    int heard(const std::string& effect) const {
        return static_cast<int>(std::ranges::count(audio.effects, "sound/se/" + effect));
    }
};

/// Puts those quests' cards on the board.
inline void hold(SaveData& sd, std::vector<int> quests) {
    sd.questNum = static_cast<int>(quests.size());
    sd.questHave = std::move(quests);
}

}  // namespace quib
