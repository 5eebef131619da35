#pragma once

#include "state/game_data.h"
#include "state/requests.h"
#include "support/driver.h"

namespace quib {

/// The whole game under a `Driver`.
///
///     Game game{savedWith([](SaveData& sd) { sd.gold = 300; })};
///     game.open(GameScene::SHOP).press("button_item:0").press("button_item:0").press("button_buy").restart();
///     EXPECT_EQ(game.saved().gold, 0);
class Game : public Driver {
public:
    /// With no more set up, a stranger's first start.
    explicit Game(DriverSetup setup = {});

    GameData& data() { return GameData::find(); }
    /// The record as it is stored, which is not always the live one.
    SaveData saved();
    GameScene scene() const { return GameMainRequests::scene; }
    const char* sceneName() const;

    Game& untilScene(GameScene wanted, float limit_seconds = 30);
    /// Goes from the home screen to another without the menu, and lets it settle.
    Game& open(GameScene wanted);
};

/// A start from the record of a player who has a name and has read every first help, in English, changed by `edit`.
DriverSetup savedWith(std::function<void(SaveData&)> edit = {}, DriverSetup setup = {});

/// Gives the active hero a level, in full health.
void setLevel(SaveData& sd, int level);
/// Unlocks every function and story, so that no announcement gets in the way. The special times stay off.
void unlockEverything(SaveData& sd);

}  // namespace quib
