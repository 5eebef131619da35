/*
 * Walks a running game through naming and ranking by pressing what is on screen. Each step waits
 * for a scene, a button or the server before the next press.
 */
#include "online/online_player.h"

#include "online/ranking_window.h"

namespace quib {
namespace {

/// How long the menu takes to open, and a message box to close.
constexpr float MENU_SECONDS = 0.5f;
constexpr float MESSAGE_SECONDS = 0.3f;

}  // namespace

void OnlinePlayer::registerName(const std::string& name) {
    game_.untilScene(GameScene::NAME).until([&] { return game_.offers("input"); });
    game_.type(name).press("button_ok").until([&] { return game_.scene() != GameScene::NAME; });
}

int OnlinePlayer::visitRanking() {
    const int gold = game_.data().getGold();
    // The two conditions run in sequence: from the home screen the first press opens the menu,
    // which the second then handles. In other scenes both are skipped.
    if (game_.scene() == GameScene::LEVELUP) game_.press("buttonMenu").frames(1);
    if (game_.scene() == GameScene::MENU) game_.seconds(MENU_SECONDS).press("buttonRanking");
    awaitRanking();
    closeRanking();
    return game_.data().getGold() - gold;
}

void OnlinePlayer::awaitRanking() {
    game_.untilScene(GameScene::RANKING);
    const auto& window = game_.world().find("Ranking").get<Home::RankingWindow>();
    game_.until([&] { return window.isWaiting(); });
}

void OnlinePlayer::closeRanking() {
    // Messages lie over the window, so they go before its cancel button is pressed.
    const Node& canvas = game_.world().find("CanvasHome");
    while (canvas.findChild("InfoWindowOK")) game_.press("button_ok").seconds(MESSAGE_SECONDS);
    game_.press("button_cancel");
    game_.untilScene(GameScene::LEVELUP);
}

}  // namespace quib
