/*
 * Turns the moves and bets of the pub strategy into button presses, one choice for whichever scene
 * is open.
 */
#include "minigames/pub/pub_player.h"

#include "minigames/pub/pub_strategy.h"

namespace quib {

void PubPlayer::make(const PubMove& move) {
    const std::string card = "game_tap_card:" + std::to_string(move.index);
    // A card is selected first and then played or discarded; the other moves need no card.
    switch (move.kind) {
        case PubMove::Kind::PLAY: game_.press(card).press("game_tap_handToTableau"); break;
        case PubMove::Kind::DISCARD: game_.press(card).press("game_tap_handToDiscard"); break;
        case PubMove::Kind::LEVEL_UP: game_.press("game_tap_buttonTable"); break;
        case PubMove::Kind::DRAW: game_.press("game_tap_buttonYama"); break;
        case PubMove::Kind::PASS: game_.press("game_tap_pass"); break;
    }
}

bool PubPlayer::choose(const MiniCard& pub, bool leaving) {
    const int tips = game_.data().sd.minic_tip;
    if (pub.isPlayersTurn()) {
        make(chooseSensibleMove(pub.match()));
    } else if (pub.isIn(Scene::TIP)) {
        const int stake = chooseSensibleBet(tips);
        press("tipButton", stake > 0 ? stake : MiniCard::NO_BET);
    } else if (pub.isIn(Scene::GACHA)) {
        // Surplus tips are spent first, one press a call, so a leaving player goes home only when
        // no more than TIPS_KEPT_FOR_BETS are left.
        game_.press(tips > TIPS_KEPT_FOR_BETS ? "gacha_button_gacha"
                    : leaving                 ? "gacha_button_end"
                                              : "gacha_button_next");
    } else {
        return false;
    }
    return true;
}

}  // namespace quib
