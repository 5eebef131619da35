#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/pointer_target.h"
#include "engine/world.h"
#include "foundation/step_queue.h"
#include "minigames/mini_battle_top_bar.h"
#include "minigames/mini_game.h"
#include "minigames/pictures.h"
#include "minigames/pub/card_effects.h"
#include "minigames/pub/mini_card_card_ctr.h"
#include "minigames/pub/pub_guide.h"
#include "minigames/pub/pub_run.h"

namespace quib {

/// The pub's screen: a hundred card matches, with a bet before each and the draw machine after it. It shows what
/// `PubRun`, `PubMatch` and `PubBattle` work out.
class MiniCard : public MiniGame<PubScene> {
public:
    using Player = PubSide;
    using BattleData = PubBattleStep;

    static constexpr int MAXDECKNUM = PubRun::MAXDECKNUM;
    /// What the bet panel passes for playing without a stake.
    static constexpr int NO_BET = 999;

    /// A button of the bet panel.
    struct Stake {
        int tips;
        Ref<Node> button;
    };

    using MiniGame::MiniGame;

    Ref<MiniBattleTopBar> topbar;
    Ref<PubGuide> guide;
    Ref<Node> ob_pub;

    // The bet panel
    Ref<Node> ob_tip;
    Ref<Image> img_tipMaster;
    Ref<Text> text_tipMaster;
    std::vector<Stake> stakes;

    // The masters
    Ref<Image> img_braveface;
    Ref<Image> img_enemyface;
    BySide<Ref<Text>> text_masterName;
    BySide<Ref<Text>> text_hp;
    BySide<Ref<Gauge>> gauge_hp;
    BySide<Ref<Animator>> ani_masterIcon;

    // The table. Its layers and positions share one origin.
    Ref<Node> ob_space;
    Ref<Node> ob_yahahuda;
    Ref<Text> text_yamahuda_brave;
    Ref<Text> text_yamahuda_enemy;
    BySide<Ref<Node>> ob_pile;
    Ref<Text> text_betTip;
    Ref<Node> ob_layer_yama;
    Ref<Node> ob_layer_hand;
    Ref<Node> ob_layer_table;
    Ref<Node> rect_pos_yama;
    Ref<Node> rect_pos_table_brave;
    Ref<Node> rect_pos_table_enemy;
    HandPositions rect_pos_hand_brave;
    HandPositions ob_hand_enemy;
    BySide<Ref<Node>> ob_pos_particle;
    Prefab card_base;
    Prefab rect_yama_ef;
    Ref<Button> button_yama;
    Ref<Node> ob_button_handTo;
    Ref<Node> ob_button_passOr;

    // The draw machine
    Ref<Node> ob_button_gacha;
    Ref<Node> ob_layer_gacha;
    Ref<Text> text_gachaAbility;
    Ref<Animator> ani_gacha;
    /// The buttons that cost tips.
    Ref<Node> ob_gachaSpending;

    /// The player may make a move now.
    bool isPlayersTurn() const;
    /// The present match, or the last one; an error before the first.
    const PubMatch& match() const { return match_.value(); }

    void start() override;

    void tipButton(int x);

    // The player's moves (mini_card_turns.cpp)

    void game_tap_card(int x);
    void game_tap_handToTableau();
    void game_tap_handToDiscard();
    void game_tap_handToCancel();
    void game_tap_buttonTable();
    void game_tap_buttonYama();
    void game_tap_pass();
    void game_tap_resign();

    // The draw machine (mini_card_gacha.cpp)

    void gacha_button_gacha();
    void gacha_button_gold();
    void gacha_button_next();
    void gacha_button_end();

private:
    /// How bright a button is that the player cannot afford. It can still be tapped, and refuses aloud.
    static constexpr float DEAR_BRIGHTNESS = 0.45f;

    // The visit and its matches (mini_card.cpp)

    void sceneInit(Scene entered) override;
    void sceneTask(Scene current, float dt) override;

    void init();
    void setBrave() { img_braveface->sprite = heroFace(gd.getBraveData()); }
    void setOpponent();
    void tipInit();
    void gameInInit();
    void battleNextInit();
    void winInit(Scene kind);
    void enabledHpToHome();
    void cleanBattleEnd();
    void upBetTip() { text_betTip->setText(std::to_string(betTip)); }
    void upYamahudaNum();
    void upEnemyHandShow();
    void upMaster(Player side);
    /// Shows the cards' HP and same-card marks.
    void upCards();
    MiniCardCardCtr& makeCard(const PubCard& card, Node& ob_layer, Vec2 at);

    // Turns (mini_card_turns.cpp)

    void firstHandInit();
    void firstHandTask();
    void gameTapInit();
    void game_tap_buttonYama_loop();
    void game_tap_resignLoop();
    /// Takes the turn's one try at the deck or a level-up, and tells whether it was still free.
    bool game_tapOK() { return !std::exchange(game_tap_once, true); }
    void game_tapReset() { game_tap_once = false; }
    void makeHandCard(int pos);
    Node& makeEfYama(int handPos);
    void onBraveCards();
    void offBraveCards();
    void dropSelection();
    /// Takes away everything that invites a move.
    void closeMoves();
    void endTurn();
    void enemyAI();
    void putOnTable(Player side, MiniCardCardCtr& card);
    void discard(Player side, int index);
    bool tryLevelUp(Player side);

    // Battles (mini_card_battle.cpp)

    void makeBattle();
    void taskBattle(float dt);
    void showStep(const BattleData& step);
    void showOnCard(const BattleData& step, MiniCardCardCtr& card);
    void showEffect(BattleData::Effect effect, Player side);

    void gachaInit();
    void upGachaCounts();
    void clearDrawnCard();

    PubRun run_{gd, world().random};
    std::optional<PubMatch> match_;
    StepQueue<BattleData> list_bd;
    int betTip = 0;

    std::array<Ref<MiniCardCardCtr>, PubMatch::HAND_SIZE> hand_brave;
    BySide<Ref<MiniCardCardCtr>> table_card;
    Ref<MiniCardCardCtr> gacha_ob_gacha;
    std::optional<int> game_tap_card_selecthandIndex;
    /// The place in the hand that a drawn card is flying to.
    std::optional<int> game_tap_buttonYama_pos;
    bool game_tap_once = false;
    bool game_tap_resign_on = false;
};

}  // namespace quib
