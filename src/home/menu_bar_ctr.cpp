/*
 * Takes the menu through opening, waiting and closing, after which `off` hides it. Choices and
 * closing taps count only while it waits. `sceneInit` starts a transition on entering a scene, and
 * `sceneTask` moves on once that transition is gone. The menu is left either by `tapEnd`, which
 * runs the caller's callback, or by `choose`, which opens another screen and does not run it.
 */
#include "home/menu_bar_ctr.h"

#include <utility>

#include "home/bottom_bar.h"
#include "home/game_main.h"

namespace quib {

void MenuBarCtr::on(std::function<void()> on_close) {
    returnHome = std::move(on_close);
    // An earlier transition may have been cut off halfway, so it is removed and the panel put back
    // to full size before opening again.
    if (transition_) transition_->removeComponent();
    ob_menu->setScale(1);
    node().show();
    changeScene(Scene::IN);
}

void MenuBarCtr::off() {
    machine_ = {};
    node().hide();
}

void MenuBarCtr::update(float /*dt*/) {
    machine_.step([this](Scene current) { sceneTask(current); }, [this](Scene entered) { sceneInit(entered); });
    // The flag is cleared as it is read, so one request refreshes the icons once.
    if (!std::exchange(upShow_on, false)) return;
    for (const auto& icon : icons) icon->up();
}

void MenuBarCtr::sceneTask(Scene current) {
    // Nothing in this class empties `transition_`. The wait ends when the effect's component has
    // gone and the reference no longer holds.
    if (transition_ || !machine_.is(current)) return;
    if (current == Scene::IN) changeScene(Scene::WAIT);
    if (current == Scene::OUT) off();
}

void MenuBarCtr::sceneInit(Scene entered) {
    constexpr float TRANSITION_SECONDS = 0.2f;
    if (entered == Scene::IN) {
        transition_ = ob_menu->add<GOEffectFadeInThinToNormal>();
        upShow();
    } else if (entered == Scene::OUT) {
        transition_ = ob_menu->add<GOEffectFadeOutNormalToThin>();
    }
    if (transition_) transition_->time = TRANSITION_SECONDS;
}

void MenuBarCtr::tapEnd() {
    if (!isWaiting()) return;
    gd->seCancel();
    changeScene(Scene::OUT);
    returnHome();
}

void MenuBarCtr::choose(Type type, GameScene screen, const Phrase& explanation) {
    if (!isWaiting()) return;
    gd->seOK();
    // A refused choice has already played its sound, but the menu stays open and keeps waiting.
    if (!admits(type)) return;
    changeScene(Scene::OUT);
    GameMain::changeScene(screen);
    // Marks the feature as seen, so that its icon drops the "new" mark at the next refresh.
    tapButtonFirst(type);
    BottomBar::Ctr::setText(explanation);
}

bool MenuBarCtr::admits(Type type) {
    // Has to come first, as `typeToUnlockFunction` fails for `CONFIG`. The driver is asked about a
    // dead hero last, and just for a mini-game that is unlocked and not yet cleared.
    if (type == Type::CONFIG) return true;
    if (!gd->isUnlockFunction(MenuIconCtr::typeToUnlockFunction(type))) return false;
    if (!MenuIconCtr::isMiniGame(type)) return true;
    return !MenuIconCtr::isCleared(type, gd->sd) && !GameMain::find().refuseDeadBrave();
}

void MenuBarCtr::tapButtonFirst(Type type) {
    if (type != Type::CONFIG) gd->setUnlockFunctionNewComp(MenuIconCtr::typeToUnlockFunction(type));
}

void MenuBarCtr::buttonTower() {
    choose(Type::TOWER, GameScene::MINIBATTLE,
           {"魔物を倒しまくって塔の最上階を目指せ！", "Let's challenge top floor of tower by kill monsters!"});
}

void MenuBarCtr::buttonCave() {
    choose(Type::CAVE, GameScene::MINIDUNGEON,
           {"魔物を仲間にしながら、洞窟の最下層を目指せ！",
            "Let's challenge lowest layer of cave by add monster to your party!"});
}

void MenuBarCtr::buttonPub() {
    choose(Type::PUB, GameScene::MINICARD,
           {"カードゲームで目指せ１００人抜き！", "Let's play card game and win in 100 people!"});
}

void MenuBarCtr::buttonShop() {
    choose(Type::SHOP, GameScene::SHOP,
           {"オーブを買って育成環境を整えていこう！", "Let's grow nurturing environment by buy orbs!"});
}

void MenuBarCtr::buttonRanking() {
    choose(Type::RANKING, GameScene::RANKING, {"一日一回順位報酬がもらえるぞ！", "Get ranking reward every day!"});
}

void MenuBarCtr::buttonNewBrave() {
    choose(Type::NEW, GameScene::NEW,
           {"勇者を選んで最初からプレイできる。オーブは引き継がれるぞ。", "Can play new game."});
}

void MenuBarCtr::buttonBraveBox() {
    choose(Type::BOX, GameScene::BOX,
           {"現在の勇者が魔王を倒し済みなら、過去の勇者と交代することができる！",
            "Can exchange old brave if active brave killed Devil lord!"});
}

void MenuBarCtr::buttonConfig() {
    choose(Type::CONFIG, GameScene::CONFIG,
           {"サウンドや言語設定などできる。？？？はこのゲーム中で暗号を入手すると、その暗号が表示されるぞ。",
            "Can customize sound and language. ??? is password."});
}

}  // namespace quib
