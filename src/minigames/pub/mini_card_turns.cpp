/*
 * Takes a round from the deal to the fight: the first hand, the player's move, then the opponent's
 * move, which leads to `GAME_BATTLE`. A move changes `match_` and the card views separately, so
 * `hand_brave` and `table_card` here must be kept in step with their namesakes in the match. The
 * player's handlers first ask `isPlayersTurn`, and a move that counts finishes in `endTurn`.
 * Drawing a card is spread over several frames: `game_tap_buttonYama` starts it and
 * `game_tap_buttonYama_loop` completes it.
 */
#include "foundation/ui/motion.h"
#include "minigames/hit_effects.h"
#include "minigames/pub/mini_card.h"
#include "minigames/pub/pub_enemy_ai.h"

namespace quib {
namespace {

using enum PubSide;

// Longer than the longest of `DRAW_SECONDS`, as the whole first hand is on its way during this one
// wait.
constexpr float DEAL_SECONDS = 0.5f;
/// By the place in the hand: the first is the farthest from the deck.
constexpr std::array<float, PubMatch::HAND_SIZE> DRAW_SECONDS{0.35f, 0.3f, 0.25f, 0.2f, 0.2f};
/// Before the opponent's move and after it, so that the player sees the two moves apart.
constexpr float BEAT_SECONDS = 0.3f;

}  // namespace

bool MiniCard::isPlayersTurn() const {
    // The scene stays `GAME_TAP` while a drawn card is on its way and after resigning, so both are
    // ruled out separately.
    return isIn(Scene::GAME_TAP) && !game_tap_buttonYama_pos && !game_tap_resign_on;
}

void MiniCard::firstHandInit() {
    for (int pos = 0; pos < PubMatch::HAND_SIZE; ++pos) makeEfYama(pos);
    // The opponent's hand is dealt in the match at once; the player's cards are drawn one at a
    // time in `firstHandTask`, when the wait is over.
    match_->dealHand(ENEMY);
    upEnemyHandShow();
    setWait(DEAL_SECONDS);
}

void MiniCard::firstHandTask() {
    if (!isWaitEnd()) return;
    for (int pos = 0; pos < PubMatch::HAND_SIZE; ++pos) makeHandCard(pos);
    ob_layer_yama->destroyChildren();
    upYamahudaNum();
    changeScene(Scene::GAME_TAP);
}

void MiniCard::gameTapInit() {
    textw->reset();
    match_->startTurn();
    for (Player side : PUB_SIDES) {
        // `startTurn` may have taken a card off the table, and its view has to go too. The
        // reference is emptied first, so that `upCards` and `onBraveCards` do not meet a destroyed
        // view.
        if (table_card[side] && !match_->table_card[side]) std::exchange(table_card[side], {})->node().destroy();
    }
    upCards();
    onBraveCards();
    ob_button_passOr->show();
    game_tapReset();
    guide->announce(PubGuide::Phase::PLAYER);
    guide->offer(*match_, game_tap_once);
}

void MiniCard::game_tap_card(int x) {
    if (!isPlayersTurn() || !hand_brave.at(x)) return;
    gd.seSelect();
    // Puts down a card selected earlier and hides the play and discard buttons, which is why they
    // are shown only after this.
    dropSelection();
    game_tap_card_selecthandIndex = x;
    hand_brave[x]->blink();
    ob_button_passOr->hide();
    ob_button_handTo->show();
    guide->explain(*match_, *match_->hand_brave[x]);
}

void MiniCard::game_tap_handToCancel() {
    if (!isPlayersTurn() || !game_tap_card_selecthandIndex) return;
    gd.seCancel();
    dropSelection();
    ob_button_passOr->show();
    game_tapReset();
    guide->offer(*match_, game_tap_once);
}

void MiniCard::game_tap_handToTableau() {
    if (!isPlayersTurn() || !game_tap_card_selecthandIndex) return;
    gd.seOK();
    // Copied first, because `dropSelection` empties the index. That in turn must run while
    // `hand_brave[pos]` still holds the view it has to stop blinking.
    const int pos = *game_tap_card_selecthandIndex;
    dropSelection();
    match_->play(BRAVE, pos);

    // The same view moves from hand to table. Its place in the hand is emptied here, matching the
    // card that `play` took out of the match.
    MiniCardCardCtr& card = *std::exchange(hand_brave[pos], {});
    card.tableauCard([this] { game_tap_buttonTable(); });
    card.node().setParent(*ob_layer_table);
    card.node().add<MiniCardEfHandToTable>(*rect_pos_table_brave);
    putOnTable(BRAVE, card);
    endTurn();
}

void MiniCard::game_tap_handToDiscard() {
    if (!isPlayersTurn() || !game_tap_card_selecthandIndex) return;
    gd.seOK();
    const int pos = *game_tap_card_selecthandIndex;
    dropSelection();
    std::exchange(hand_brave[pos], {})->node().destroy();
    discard(BRAVE, pos);
    endTurn();
}

void MiniCard::game_tap_buttonTable() {
    if (!isPlayersTurn() || !table_card[BRAVE]) return;
    // A level-up that is impossible costs no turn, whereas one that is allowed but fails its roll
    // does.
    if (!match_->canLevelUp(BRAVE)) return gd.seCancel();
    if (!game_tapOK()) return;
    if (!tryLevelUp(BRAVE)) textw->addText({"アップしなかった！！", "Did not up!"});
    endTurn();
}

void MiniCard::game_tap_buttonYama() {
    if (!isPlayersTurn()) return;
    if (match_->deck_brave.empty()) return gd.seCancel();
    if (!game_tapOK()) return;
    gd.seOK();
    // From here on `isPlayersTurn` is false, which blocks further moves until the card has
    // arrived. With a full hand the value stays empty and the turn goes on.
    game_tap_buttonYama_pos = match_->freeHandSlot();
    if (!game_tap_buttonYama_pos) return guide->offer(*match_, game_tap_once);

    makeEfYama(*game_tap_buttonYama_pos);
    setWait(DRAW_SECONDS[*game_tap_buttonYama_pos]);
    closeMoves();
}

void MiniCard::game_tap_buttonYama_loop() {
    if (!game_tap_buttonYama_pos || !isWaitEnd()) return;
    // The place is cleared as it is read, so the card is drawn only once even though this runs
    // again and again.
    makeHandCard(*std::exchange(game_tap_buttonYama_pos, std::nullopt));
    ob_layer_yama->destroyChildren();
    upYamahudaNum();
    endTurn();
}

void MiniCard::game_tap_pass() {
    if (!isPlayersTurn()) return;
    gd.seOK();
    endTurn();
}

void MiniCard::game_tap_resign() {
    if (!isPlayersTurn()) return;
    textw->addText({"勇者は投了した…", "You resigned..."});
    // Keeps the scene but ends the player's moves; `game_tap_resignLoop` then waits for the tap
    // that leads to the end.
    game_tap_resign_on = true;
    closeMoves();
    guide->announce(PubGuide::Phase::LOST);
}

void MiniCard::game_tap_resignLoop() {
    if (game_tap_resign_on) changeSceneOnTap(Scene::END);
}

void MiniCard::makeHandCard(int pos) {
    // `draw` picks the slot itself, so `pos` must be the one it fills. If that slot were still
    // empty, `value()` below would throw.
    match_->draw(BRAVE);
    MiniCardCardCtr& card =
        makeCard(match_->hand_brave[pos].value(), *ob_layer_hand, rect_pos_hand_brave[pos]->position);
    card.handCard(pos, [this](int x) { game_tap_card(x); });
    hand_brave[pos] = card;
}

Node& MiniCard::makeEfYama(int handPos) {
    Node& back = ob_layer_yama->instantiate(rect_yama_ef);
    back.position = rect_pos_yama->position;
    back.get<MiniCardEfYamaCard>().moveStart(handPos);
    return back;
}

void MiniCard::onBraveCards() {
    if (table_card[BRAVE]) table_card[BRAVE]->tapOn();
    ob_layer_hand->forEach<MiniCardCardCtr>([](MiniCardCardCtr& card) { card.tapOn(); });
    button_yama->interactable = true;
}

void MiniCard::offBraveCards() {
    if (table_card[BRAVE]) table_card[BRAVE]->tapOff();
    ob_layer_hand->forEach<MiniCardCardCtr>([](MiniCardCardCtr& card) { card.tapOff(); });
    button_yama->interactable = false;
}

void MiniCard::dropSelection() {
    // Safe to call with nothing selected: `endTurn` comes through here again after a card has left
    // the hand, and the empty index keeps it from touching the vacated slot.
    if (const auto pos = std::exchange(game_tap_card_selecthandIndex, std::nullopt)) hand_brave[*pos]->blinkOff();
    ob_button_handTo->hide();
}

void MiniCard::closeMoves() {
    dropSelection();
    ob_button_passOr->hide();
    offBraveCards();
    guide->withdraw();
}

void MiniCard::endTurn() {
    closeMoves();
    guide->announce(PubGuide::Phase::OPPONENT);
    setWait(BEAT_SECONDS);
    changeScene(Scene::GAME_ENEMY);
}

void MiniCard::enemyAI() {
    const PubMove move = chooseEnemyMove(*match_, world().random);
    switch (move.kind) {
        case PubMove::Kind::PLAY: {
            // The match moves first, because the new view is built from the card that is now on
            // its table.
            match_->play(ENEMY, move.index);
            auto& card = makeCard(*match_->table_card[ENEMY], *ob_layer_table, rect_pos_table_enemy->position);
            card.tableauCard();
            ui::popIn(card.node());
            putOnTable(ENEMY, card);
            break;
        }
        case PubMove::Kind::DISCARD: discard(ENEMY, move.index); break;
        case PubMove::Kind::LEVEL_UP: tryLevelUp(ENEMY); break;
        case PubMove::Kind::DRAW:
            match_->draw(ENEMY);
            // The size already includes the new card: with three in hand after the draw, back
            // number 2 pops in.
            ui::popIn(*ob_hand_enemy[match_->hand_enemy.size() - 1]);
            upYamahudaNum();
            break;
        case PubMove::Kind::PASS: break;
    }
    upEnemyHandShow();
    setWait(BEAT_SECONDS);
    changeScene(Scene::GAME_BATTLE);
}

void MiniCard::putOnTable(Player side, MiniCardCardCtr& card) {
    // The new view is stored before the old one is destroyed, so `table_card` does not refer to a
    // dead node in between.
    if (const auto old = std::exchange(table_card[side], card)) old->node().destroy();
}

void MiniCard::discard(Player side, int index) {
    const int healing = match_->discard(side, index);
    // With no card on the table there is nothing to show the healing on, but the card has left the
    // hand all the same.
    if (!table_card[side]) return;
    upCards();
    showEffect(BattleData::Effect::RECOVER, side);
    showBattleLabel(BattleLabel::RECOVER, *ob_pos_particle[side], {}, healing);
}

bool MiniCard::tryLevelUp(Player side) {
    // The roll and the change of level happen in the match; the badge and the effect follow only
    // on success.
    if (!match_->tableUpOK(side, world().random)) return false;
    table_card[side]->addUpEf();
    showEffect(BattleData::Effect::UP, side);
    return true;
}

}  // namespace quib
