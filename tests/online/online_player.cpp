#include "online/online_player.h"

namespace quib {

void OnlinePlayer::registerName(const std::string& name) {
    game_.untilScene(GameScene::NAME).until([&] { return game_.offers("input"); });
    game_.type(name).press("button_ok").until([&] { return game_.scene() != GameScene::NAME; });
}

}  // namespace quib
