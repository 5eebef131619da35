/*
 * Drives the game as a state machine over scenes. Each frame `update` runs the present scene's
 * task, then enters `nextScene` through `sceneInit` if it differs. Most scenes instantiate a
 * template into `screen_`, and their task does nothing but wait until that reference is empty,
 * then asks for LEVELUP, the home screen. Start-up passes through NAME and HELP on the way there.
 * The menu and button handlers only ask for a scene; the switch itself happens in `update`.
 */
#include "home/game_main.h"

#include <utility>

#include "battle/battle.h"
#include "engine/world.h"
#include "foundation/ui_text_jp_or_en.h"
#include "home/bottom_bar.h"
#include "home/brave_ctr.h"
#include "home/map_walk.h"
#include "home/menu_bar_ctr.h"
#include "home/special_time/ctr.h"

namespace quib {
namespace {

constexpr float MINIGAME_SCALE = 1.3f;
constexpr int FIRST_HELP = 1;

}  // namespace

GameMain& GameMain::find() {
    return world().find("GameCtr").get<GameMain>();
}

void GameMain::update(float dt) {
    setMapWalk();
    sceneTask(scene, dt);
    // The task runs before the switch, so a new scene is first checked after its screen exists;
    // otherwise an empty `screen_` would send the player straight home. `scene` is stored before
    // the init runs, so an init that asks for yet another scene, as `helpInit` can, is followed up
    // on the next frame.
    if (nextScene != scene) sceneInit(scene = nextScene);
    braveQuibSeWait(dt);
    paramaterEnable();
    if (setStoryNewLoop_skip.isDue()) ob_storyNew->setActive(gd->storyNew);
}

void GameMain::onResume() {
    // A desktop sends one notice as it starts, when the board has caught up already.
    if (world().device.isPhone() || std::exchange(pc_start_pauseskip, true)) QuestRequests::sleepTimeStatic();
}

void GameMain::sceneInit(Scene entered) {
    // The menu lies over the home screen, so both keep the hero and the quests. SPECIALTIME hides
    // both here and then shows the hero again below, which leaves only the quests out of sight.
    if (entered != Scene::LEVELUP && entered != Scene::MENU) {
        braveGO->hide();
        showQuests(false);
    }
    switch (entered) {
        case Scene::NONE:
        case Scene::MENU: return;
        case Scene::NAME: return nameInit();
        case Scene::HELP: return helpInit();
        case Scene::LEVELUP: return levelupInit();
        case Scene::BATTLE: return battleInit();
        case Scene::MINIBATTLE: return openMiniGame("Prefabs/MiniBattle");
        case Scene::MINIDUNGEON: return openMiniGame("Prefabs/MiniDungeon");
        case Scene::MINICARD: return openMiniGame("Prefabs/MiniCard");
        case Scene::RANKING: return openScreen("Prefabs/Ranking");
        case Scene::SHOP: return openScreen("Prefabs/Shop");
        case Scene::NEW: return openScreen("Prefabs/NewBraveSelect");
        case Scene::BOX: return openScreen("Prefabs/BraveBox");
        case Scene::CONFIG: return openScreen("Prefabs/Config");
        // Cleared on entry; the "new" marker follows at the next due check in `update`, at most 20
        // frames later.
        case Scene::STORY: gd->storyNew = false; return openScreen("Prefabs/StorySelect");
        case Scene::SPECIALTIME: return braveGO->show();
    }
}

void GameMain::sceneTask(Scene current, float dt) {
    switch (current) {
        case Scene::NONE:
        case Scene::MENU:
        case Scene::SPECIALTIME: return;
        case Scene::NAME: return nameTask();
        case Scene::LEVELUP:
            unlockLoop_quib();
            specialTime->checkMakeTimeToday();
            return specialTime->checkShowButton(dt);
        case Scene::BATTLE:
        case Scene::MINIBATTLE:
        case Scene::MINIDUNGEON:
        case Scene::MINICARD:
            // Entering a fight switched HP recovery off. It has to come back on here, before the
            // fall-through to the return home that all screens share.
            if (!screen_) setBraveHp();
            [[fallthrough]];
        default:
            if (!screen_) changeScene(Scene::LEVELUP);
    }
}

void GameMain::nameInit() {
    // Without a network there is no ranking to register a name with, so `ranking` stays empty and
    // `nameTask` has nothing to do.
    if (GameData::NETOFF) return changeScene(Scene::HELP);
    ranking.emplace().init(*gd, gd->sd.rankData, mainCanvas);
    ranking->firstStart();
}

void GameMain::nameTask() {
    if (!ranking) return;
    // Tested before the loop step, so that no step runs after the registration has ended.
    if (ranking->isFirstEnd()) return changeScene(Scene::HELP);
    ranking->firstLoop();
}

void GameMain::helpInit() {
    // Reads the flag and sets it in one go: the first run finds false and shows the help, later
    // ones find true and go home.
    if (std::exchange(gd->sd.firstHelp, true)) return changeScene(Scene::LEVELUP);
    screen_ = gd->showHelp(FIRST_HELP);
}

void GameMain::levelupInit() {
    unlock_quibInit();
    BottomBar::Ctr::clearText();
    braveGO->show();
    showQuests(true);
    // The settings screen may have changed the language.
    mainCanvas->forEach<UITextJpOrEn>([](UITextJpOrEn& label) { label.up(); });
}

void GameMain::battleInit() {
    // The battle hangs from the world's root, not from the main canvas as the other screens do.
    // Its mode and quest must have been set before the scene was asked for.
    screen_ = world().instantiate("Prefabs/Battle", world().root());
    Battle::Battle::in(*screen_).init(battle_mode, battle_questID);
    HpCtr::recoverOff();
}

void GameMain::openMiniGame(const std::string& path) {
    openScreen(path);
    // Only possible after `openScreen`, which fills `screen_`.
    screen_->setScale(MINIGAME_SCALE);
    HpCtr::recoverOff();
}

void GameMain::openScreen(const std::string& path) {
    screen_ = world().instantiate(path, *mainCanvas);
}

void GameMain::showQuests(bool shown) {
    questsGO->setActive(shown);
    quest_front->setActive(shown);
}

/// The clock starts afresh, so the time spent fighting heals nothing.
void GameMain::setBraveHp() {
    HpCtr::recoverOn();
    braveCtr->hpctr->up(/*clear=*/true);
}

void GameMain::setMapWalk() {
    // Runs once: the counter comes due on the tenth frame, and the flag then stops both the work
    // and the counting.
    if (setMapWalk_ok || !setMapWalk_c.isDue()) return;
    setMapWalk_ok = true;
    mapWalk->init(gd->sd.kill_mao ? MapWalk::Mode::ETC : MapWalk::Mode::MAO, gd->getSindo());
}

void GameMain::paramaterEnable() {
    // `isDue` has to stand first, because it counts the frame as it is asked. However many levels
    // were gained in those 20 frames, the parameters are worked out once.
    if (!paramaterEnable_skip.isDue() || gd->getLv() == paramaterEnable_lv_old) return;
    paramaterEnable_lv_old = gd->getLv();
    gd->getBraveData().cData->enableLvToPara();
}

void GameMain::buttonMenu() {
    // Also false once another scene has been asked for, so a second button pressed before the
    // switch does nothing.
    if (!isHome()) return;
    gd->seOK();
    // MENU has no `screen_` and its task does nothing, so this callback is what leads back home.
    menuCtr->on([] { changeScene(Scene::LEVELUP); });
    changeScene(Scene::MENU);
    BottomBar::Ctr::setText(
        {"ロック中のメニューは、ゲームを進めると解放されていきます。", "Unlock menu by game playing."});
}

void GameMain::buttonStory() {
    if (!isHome()) return;
    gd->seOK();
    changeScene(Scene::STORY);
    BottomBar::Ctr::setText(
        {"ストーリーを見ることができます。解放されていないストーリーは、ゲームを進めると解放されていきます。",
         "Can look the story. The story is unlocked by game playing."});
}

void GameMain::button_braveParaShow() {
    gd->seOK();
    // The regular refresh may be up to 20 frames behind the level, so the parameters are brought
    // up to date before the window shows them.
    gd->getBraveData().cData->enableLvToPara();
    world().instantiate("Prefabs/ParaWindow", *mainCanvas);
    BottomBar::Ctr::setText(
        {"勇者のパラメータやクエストで獲得したアイテム、オーブでの効果を表示します。"
         "勇者の名前をタップすると、名前の変更ができます。",
         "Displayed parameter of brave and get item in quest and orb. Can change brave name by tap brave name area."});
}

bool GameMain::refuseDeadBrave() {
    // False lets the caller go on; true means that the challenge is refused and the player has
    // been told.
    if (!gd->getBraveData().cData->isDead()) return false;
    InfoWindow::makeOK({"勇者はHPが0で倒れている…。", "Brave is dead. So can not challenge..."}, *mainCanvas);
    return true;
}

}  // namespace quib
