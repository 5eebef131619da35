/*
 * Runs the cave screen scene by scene: sceneInit sets up a scene, sceneTask does its work each
 * frame, and update then plays the queued steps. The state of the game lives in run_ and the save
 * record, and the up... methods redraw the screen from them, so a change to the record comes first
 * and the redraw after it.
 */
#include "minigames/cave/mini_dungeon.h"

namespace quib {
namespace {

constexpr int HELP_PAGE = 5;

}  // namespace

void MiniDungeon::start() {
    // In the order of `CaveSe`.
    loadSounds({"minibattle/se_steps", "minibattle/escape", "minibattle/sword", "minibattle/hibana",
                "minibattle/se_mb_hissatu", "minibattle/se_mb_critical", "minibattle/se_mb_miss",
                "minibattle/se_mb_damage", "minibattle/se_mb_kill", "minibattle/dan_se_box", "dan_se_recover",
                "minidungeon/dan_se_nageru"});

    // Comes before upMap, which reads the current floor through run_.
    if (run_.enter()) save();
    upMap();
    // IDs count from 1 and the sprite lists from 0, so ID 3 takes index 2. An ID of 0 takes the
    // first sprite, and one above BRAVE_TYPES takes the last.
    const int type = std::clamp(gd.getBraveData().getID(), 1, SaveData::Length::BRAVE_TYPES);
    img_brave->sprite = sprites_brave.at(type - 1);
    img_caveBrave->sprite = sprites_caveBrave.at(type - 1);
    open({&SaveData::minid_firstHelp, HELP_PAGE, ob_cave, {"勇者は洞窟に踏み込んだ…", "Brave go to the cave!"}},
         Scene::MAIN);
}

void MiniDungeon::update(float dt) {
    MiniGame::update(dt);
    // Not tied to a scene: steps left in the queue play on after a scene change unless endEventSys
    // drops them.
    eventSysLoop(dt);
}

void MiniDungeon::sceneInit(Scene scene) {
    ob_buttonSet_onigiri->interactable = ob_button_end->interactable = scene == Scene::MAIN;
    switch (scene) {
        case Scene::OP: return textw->open();
        case Scene::MAIN: return mainInit();
        case Scene::PARTY_REMOVE: return party_removeInit();
        case Scene::PARTY_SKILL: return party_skillInit();
        case Scene::BATTLE: return battleInit();
        case Scene::ESCAPE: return escapeInit();
        case Scene::UPFLOOR: return upfloorInit();
        case Scene::DEAD: return deadInit();
        case Scene::END: return endEventSys();
        default: return;
    }
}

void MiniDungeon::sceneTask(Scene scene, float /*dt*/) {
    switch (scene) {
        case Scene::MAIN: return main_moveKey();
        case Scene::PARTY_REMOVE: return party_removeLoop();
        case Scene::BATTLE:
            return battle_machine_.step([this](BattleScene part) { battleSceneLoop(part); },
                                        [this](BattleScene part) { battleSceneInit(part); });
        case Scene::ESCAPE:
            // The enemy stays on the map, unlike after battle_endInit.
            if (takeTap()) leaveBattle();
            return;
        case Scene::UPFLOOR: return upfloorLoop();
        case Scene::DEAD: return deadLoop();
        default: return;
    }
}

void MiniDungeon::button_end() {
    if (!isIn(Scene::MAIN)) return;
    gd.seOK();
    save();
    changeScene(Scene::END);
}

void MiniDungeon::debug_first() {
    if (!isIdle()) return;
    run_.debug_first();
    save();
    upMap();
    // The scene is MAIN already, so its set-up is called directly to choose the new floor's music.
    mainInit();
}

void MiniDungeon::bgmChange(const std::string& path) {
    // A tune that is already playing is not restarted when mainInit asks for it again.
    if (s.nowBgmName != path) s.bgm(path);
}

void MiniDungeon::openEmptyWindow() {
    textw->reset();
    textw->open();
}

void MiniDungeon::showControls(Node& wanted) {
    // Hides the siblings of `wanted`, so sets that replace each other must share one parent.
    for (const auto& set : wanted.parent()->children()) set->setActive(set.get() == &wanted);
}

void MiniDungeon::upMap() {
    mapctr->init(gd.sd.minid_data, run_.tables.lib_m);
    text_floor->setText("B" + std::to_string(run_.floor()->floor) + "F");
    // Done here and not in upFloorState, because dark() sets the opacity back to 0 and would
    // restart the fade at each refresh.
    if (run_.floor()->dark) darkCtr->dark();
    itemBar->reset();
    upFloorState();
}

void MiniDungeon::upFloorState() {
    mapctr->upObjects();
    if (!run_.floor()->dark) darkCtr->noDark();
    upItemBar();
    upOnigiriNum();
}

// Appends what the bar lacks: with 2 shown and 5 recorded, it adds indices 2, 3 and 4. It takes
// nothing off, which is why upMap resets the bar first.
void MiniDungeon::upItemBar() {
    const auto& items = gd.sd.minid_items;
    while (itemBar->itemNum() < std::ssize(items)) itemBar->addItem(items[itemBar->itemNum()]);
}

void MiniDungeon::upOnigiriNum() {
    text_onigirinum->setText("x" + std::to_string(gd.sd.minid_onigiri));
}

}  // namespace quib
