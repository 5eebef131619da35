#pragma once

#include <gmock/gmock.h>

#include "minigames/cave/cave_setup.h"
#include "support/game.h"

namespace quib {

/// A run of the cave with no screen, for the tests of its rules. The hero has 1000 HP and 1000 power, and so has a
/// monster of the party whose `_PARTY` columns are 0.
class CaveRules : public testing::Test {
protected:
    using Para = CharacterData::Para;
    static constexpr int LEVEL = 400'000;
    /// Rolls against a chance.
    static constexpr int HIT = 0;
    static constexpr int FAIL = 99;

    CaveRules() {
        language::english = true;
        for (const Para slot : {Para::HP, Para::POWER}) gd.getBraveData().cData->setParaUp(slot, 0.25f);
        setLevel(sd, LEVEL);
    }

    static std::vector<std::string> textsOf(const CaveEvents& events) {
        std::vector<std::string> texts;
        for (const CaveEvent& event : events) {
            if (!event.text.empty()) texts.push_back(event.text);
        }
        return texts;
    }

    Driver game;
    GameData& gd = game.root().addChild("GameData").add<GameData>();
    SaveData& sd = gd.sd;
    ScriptedRandom random;
    CaveRun run{gd, random};
};

}  // namespace quib
