/*
 * Runs a visit to the pub scene by scene: bet, deal, turns, battle, result and draw machine.
 * `sceneInit` sets a scene up once, and `sceneTask` then polls it every frame until another is
 * asked for. `match_` holds the state of the game and the nodes mirror it, so a change to the
 * match is seen after the fitting `up...` call. Tips go through `run_`, and the record is saved
 * right after a bet or a win.
 */
#include "minigames/pub/mini_card.h"

#include "foundation/ui/motion.h"
#include "minigames/pub/pub_texts.h"
#include "minigames/reward_effects.h"

namespace quib {
namespace {

using enum PubSide;

constexpr int HELP_PAGE = 6;

/// The two bosses have faces of their own; anyone else's looks give their play style away.
const char* portraitOf(const PubMatch& match) {
    if (match.f == PubMatch::MIDDLE_BOSS) return "img/MiniCard/master_owner";
    if (match.f == PubMatch::LAST_BOSS) return "img/MiniCard/master_mask";
    switch (match.style) {
        case PubAI::KING: return "img/MiniCard/master_king";
        case PubAI::NORMAL: return "img/MiniCard/master_normal";
        case PubAI::RANDOM: return "img/MiniCard/master_random";
        default: return "img/MiniCard/master_weak";
    }
}

}  // namespace

void MiniCard::start() {
    // In the order of `PubSe`.
    loadSounds({"minibattle/se_steps", "minibattle/sword", "minibattle/hibana", "minibattle/se_mb_hissatu",
                "minibattle/se_mb_critical", "minibattle/se_mb_miss", "minibattle/se_mb_damage",
                "minibattle/se_mb_kill", "dan_se_recover", "up"});
    if (run_.makeGameData()) gd.save();
    open({&SaveData::minic_firstHelp, HELP_PAGE, ob_pub, {"勇者は酒場に訪れた…", "Brave go to the pub!"}}, Scene::TIP);
}

void MiniCard::sceneInit(Scene entered) {
    switch (entered) {
        case Scene::TIP: return tipInit();
        case Scene::GAME_IN: return gameInInit();
        case Scene::GAME_FIRSTHAND5: return firstHandInit();
        case Scene::GAME_TAP: return gameTapInit();
        case Scene::GAME_BATTLE: return makeBattle();
        case Scene::GAME_BATTLENEXT: return battleNextInit();
        case Scene::LOSE:
            guide->announce(PubGuide::Phase::LOST);
            return textw->addText({"勇者は敗北した…", "You lose..."});
        case Scene::WIN:
        case Scene::WIN50:
        case Scene::CLEAR: return winInit(entered);
        case Scene::GACHA: return gachaInit();
        // This comes ahead of the base class's fade-out, so the hero has his HP before the screen
        // begins to leave.
        case Scene::END: return enabledHpToHome();
        // The opening scenes pass through here too and need nothing. So does `GAME_ENEMY`, whose
        // work waits in `sceneTask`.
        default: return;
    }
}

void MiniCard::sceneTask(Scene current, float dt) {
    switch (current) {
        case Scene::GAME_IN: return changeSceneOnTap(Scene::GAME_FIRSTHAND5);
        case Scene::GAME_FIRSTHAND5: return firstHandTask();
        case Scene::GAME_TAP: game_tap_buttonYama_loop(); return game_tap_resignLoop();
        case Scene::GAME_ENEMY:
            // Once the wait is over this is called every frame, so `enemyAI` has to ask for
            // another scene or set a new wait to be called once.
            if (isWaitEnd()) enemyAI();
            return;
        case Scene::GAME_BATTLE: return taskBattle(dt);
        case Scene::WIN:
        case Scene::WIN50: return changeSceneOnTap(Scene::GACHA);
        case Scene::LOSE:
        case Scene::CLEAR: return changeSceneOnTap(Scene::END);
        default: return;
    }
}

void MiniCard::init() {
    match_ = run_.makeMatch();
    for (Player side : PUB_SIDES) {
        text_masterName[side]->setText(match_->masterName[side]);
        // The maximum goes in first. `upMaster` then sets the number and the text, and lowers a
        // "down" flag that the last match may have left up.
        gauge_hp[side]->setInit(match_->player_hpMax[side], match_->player_hp[side]);
        upMaster(side);
    }
    setBrave();
    setOpponent();
}

void MiniCard::setOpponent() {
    img_enemyface->sprite = img_tipMaster->sprite = MyWork::loadRSprite(portraitOf(*match_));
    text_tipMaster->setText(match_->masterName[ENEMY]);
}

void MiniCard::tipInit() {
    init();
    const int tip = gd.sd.minic_tip;
    topbar->init(match_->f, MiniBattleTopBar::Mode::MINICARD, tip, gd.getMiniCardCardNum());
    topbar->node().show();
    // Cleared ahead of the early return, so that `gameInInit` shows 0 when there is nothing to
    // bet.
    betTip = 0;
    if (tip == 0) return changeScene(Scene::GAME_IN);

    textw->reset();
    textw->addText({"チップを賭けることができます。", "You can bet tip."});
    textw->addText({"勝負に勝つと賭けたチップが倍になります。", "Tip become double when you win."});
    // With 20 tips, a stake of 50 is dimmed and one of 20 is not.
    for (const Stake& stake : stakes) stake.button->pose.brightness = stake.tips > tip ? DEAR_BRIGHTNESS : 1;
    ob_tip->show();
    ui::popIn(*ob_tip);
}

void MiniCard::tipButton(int x) {
    // `isIn` turns false as soon as a change is asked for, so a second tap cannot place another
    // bet.
    if (!isIn(Scene::TIP)) return;
    // Anything from 999 up means no stake, so a real stake has to stay below that.
    if (x >= NO_BET) {
        gd.seCancel();
    } else if (run_.bet(x)) {
        gd.seOK();
        betTip = x;
        gd.save();
        topbar->setTip(gd.sd.minic_tip);
    } else {
        // A refused bet leaves the panel open and the scene as it was, so the player can choose
        // again.
        return gd.seCancel();
    }
    ob_tip->hide();
    changeScene(Scene::GAME_IN);
}

void MiniCard::gameInInit() {
    s.bgm2(match_->isBossMatch() ? "minicard/minicard_boss" : "minicard/bgm_home");
    upYamahudaNum();
    upBetTip();
    ob_space->show();
    ob_yahahuda->show();
    ui::fadeIn(*ob_space);
    guide->announce(PubGuide::Phase::READY);

    const std::string round = std::to_string(match_->f);
    const std::string& name = match_->masterName[ENEMY];
    textw->reset();
    textw->addText({"第" + round + "戦！" + name + "と対戦！", "Round " + round + ". Challenge to " + name});
}

void MiniCard::battleNextInit() {
    const Scene next = match_->decide();
    // Another turn keeps the music playing; any other outcome stops it. The scene is left from
    // within its own set-up, which is why `sceneTask` has no case for it.
    if (next != Scene::GAME_TAP) s.bgmStop();
    changeScene(next);
}

void MiniCard::winInit(Scene kind) {
    if (kind != Scene::WIN) {
        textw->tapOn();
        showConfetti(node());
    }
    if (kind == Scene::CLEAR) s.se("sound/bgm/fan_miniclear");
    // The stake is handed over and zeroed in one step, so a later win cannot pay it again. The top
    // bar reads the tips after this call, to show the new sum.
    const PubRun::Reward reward = run_.win(std::exchange(betTip, 0));
    gd.save();

    say(rewardTexts(kind, reward));
    topbar->setTip(gd.sd.minic_tip);
    guide->announce(PubGuide::Phase::WON);
    showCoins(node(), {});
}

void MiniCard::enabledHpToHome() {
    // Before the first match there is no HP to carry over, and the hero's stays as it is.
    if (match_) gd.getBraveData().cData->setPara(CharacterData::Para::HP, match_->player_hp[BRAVE]);
}

void MiniCard::cleanBattleEnd() {
    ob_layer_hand->destroyChildren();
    ob_layer_table->destroyChildren();
    for (Player side : PUB_SIDES) ob_pos_particle[side]->destroyChildren();
    hand_brave = {};
    table_card = {};
    // The enemy's card backs are lasting nodes that `upEnemyHandShow` shows again, so they are
    // hidden and not destroyed.
    for (const auto& back : ob_hand_enemy) back->hide();
}

void MiniCard::upYamahudaNum() {
    text_yamahuda_brave->setText(std::to_string(match_->deck_brave.size()));
    text_yamahuda_enemy->setText(std::to_string(match_->deck_enemy.size()));
    ob_pile[BRAVE]->setActive(!match_->deck_brave.empty());
    ob_pile[ENEMY]->setActive(!match_->deck_enemy.empty());
}

void MiniCard::upEnemyHandShow() {
    // A hand of 2 shows the backs 0 and 1 and hides the rest.
    for (std::size_t i = 0; i < ob_hand_enemy.size(); ++i) ob_hand_enemy[i]->setActive(i < match_->hand_enemy.size());
}

void MiniCard::upMaster(Player side) {
    const int hp = match_->player_hp[side];
    gauge_hp[side]->setNum(hp);
    text_hp[side]->setText(std::to_string(hp));
    ani_masterIcon[side]->setFlag("down", hp <= 0);
}

void MiniCard::upCards() {
    for (Player side : PUB_SIDES) {
        // A card's node and its entry in the match have to come and go together: the node is
        // tested, and the entry is then dereferenced.
        if (table_card[side]) table_card[side]->up(*match_->table_card[side]);
    }
    for (std::size_t pos = 0; pos < hand_brave.size(); ++pos) {
        if (hand_brave[pos]) hand_brave[pos]->up(*match_->hand_brave[pos]);
    }
}

MiniCardCardCtr& MiniCard::makeCard(const PubCard& card, Node& ob_layer, Vec2 at) {
    // The new node belongs to the layer and goes when the layer's children are destroyed. `at` is
    // a place within that layer.
    auto& made = ob_layer.instantiate(card_base, "card").get<MiniCardCardCtr>();
    made.init(card);
    made.node().position = at;
    return made;
}

}  // namespace quib
