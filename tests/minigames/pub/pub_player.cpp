#include "minigames/pub/pub_player.h"

#include "engine/error.h"
#include "minigames/pub/pub_strategy.h"

namespace quib {
namespace {

using Scene = MiniCard::Scene;

/// On the message window, where no button ever is.
constexpr Vec2 TEXT_POINT{320, 900};
/// No match takes this many virtual seconds, unless the screen is stuck.
constexpr double PATIENCE = 3600;

}  // namespace

MiniCard& PubPlayer::screen(Game& game) {
    MiniCard* found = nullptr;
    game.root().forEach<MiniCard>([&](MiniCard& pub) { found = &pub; });
    if (!found) fail("the pub is not open");
    return *found;
}

PubPlayer::Visit PubPlayer::play(const Limits& limits) {
    const Ref<MiniCard> pub = screen(game_);
    const SaveData& sd = game_.data().sd;
    const int first = sd.minic_f;
    const DateTime arrival = game_.clock.now();
    Visit visit;
    while (pub) {
        visit.wins = sd.minic_f - first;
        visit.lost |= pub->isIn(Scene::LOSE);
        visit.seconds = game_.clock.now().secondsSince(arrival);
        if (visit.seconds > PATIENCE * (visit.wins + 1)) fail("the pub is stuck in match {}", sd.minic_f);
        act(*pub, visit.wins >= std::min(limits.wins, limits.floors) || visit.seconds >= limits.seconds);
    }
    game_.untilScene(GameScene::LEVELUP);
    return visit;
}

void PubPlayer::readUntil(Scene scene) {
    const MiniCard& pub = screen(game_);
    const DateTime start = game_.clock.now();
    while (!pub.isIn(scene)) {
        if (game_.clock.now().secondsSince(start) > PATIENCE) fail("the pub never came to scene {}", int(scene));
        read(pub);
    }
}

void PubPlayer::make(const PubMove& move) {
    const std::string card = "game_tap_card:" + std::to_string(move.index);
    switch (move.kind) {
        case PubMove::Kind::PLAY: game_.press(card).press("game_tap_handToTableau"); break;
        case PubMove::Kind::DISCARD: game_.press(card).press("game_tap_handToDiscard"); break;
        case PubMove::Kind::LEVEL_UP: game_.press("game_tap_buttonTable"); break;
        case PubMove::Kind::DRAW: game_.press("game_tap_buttonYama"); break;
        case PubMove::Kind::PASS: game_.press("game_tap_pass"); break;
    }
}

void PubPlayer::act(const MiniCard& pub, bool leaving) {
    const int tips = game_.data().sd.minic_tip;
    if (pub.isPlayersTurn()) {
        make(chooseSensibleMove(pub.match()));
    } else if (pub.isIn(Scene::TIP)) {
        const int stake = chooseSensibleBet(tips);
        game_.press("tipButton:" + std::to_string(stake > 0 ? stake : MiniCard::NO_BET));
    } else if (pub.isIn(Scene::GACHA)) {
        game_.press(tips > TIPS_KEPT_FOR_BETS ? "gacha_button_gacha"
                    : leaving                 ? "gacha_button_end"
                                              : "gacha_button_next");
    } else {
        read(pub);
    }
}

void PubPlayer::read(const MiniCard& pub) {
    if (pub.isIn(Scene::HELP)) {
        if (game_.frames(1).offers("button_end")) game_.press("button_end");
    } else if (pub.textw->isEnd() || !pub.textw->isTapOff()) {
        game_.tap(TEXT_POINT);
    } else {
        game_.frames(1);
    }
}

}  // namespace quib
