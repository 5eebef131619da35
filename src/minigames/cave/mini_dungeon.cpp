#include "minigames/cave/mini_dungeon.h"

#include "foundation/fade_out.h"

namespace quib {
namespace {

constexpr int HELP_PAGE = 5;

}  // namespace

void MiniDungeon::start() {
    // In the order of `CaveSe`.
    s.seLoad2({"minibattle/se_steps", "minibattle/escape", "minibattle/sword", "minibattle/hibana",
               "minibattle/se_mb_hissatu", "minibattle/se_mb_critical", "minibattle/se_mb_miss",
               "minibattle/se_mb_damage", "minibattle/se_mb_kill", "minibattle/dan_se_box", "dan_se_recover",
               "minidungeon/dan_se_nageru"});
    s.init(gd.sd.volumeBgm, gd.sd.volumeSe);

    if (run_.enter()) save();
    upMap();
    img_brave->sprite = img_caveBrave->sprite = MiniDungeonPartyIconCtr::braveSprite(gd.getBraveData().ID);
    changeScene(Scene::FADEIN);
}

void MiniDungeon::update(float dt) {
    machine_.step([&](Scene scene) { sceneLoop(scene, dt); }, [&](Scene scene) { sceneInit(scene); });
    eventSysLoop(dt);
    wait_.tick(dt);
}

void MiniDungeon::sceneInit(Scene scene) {
    ob_buttonSet_onigiri->interactable = ob_button_end->interactable = scene == Scene::MAIN;
    switch (scene) {
        case Scene::FADEIN: return opening_.beginFadeIn();
        case Scene::HELP: return opening_.beginHelp(gd.sd.minid_firstHelp, HELP_PAGE, node());
        case Scene::OP:
            textw->open();
            return opening_.beginArrival(*textw, *ob_cave, {"勇者は洞窟に踏み込んだ…", "Brave go to the cave!"});
        case Scene::MAIN: return mainInit();
        case Scene::PARTY_REMOVE: return party_removeInit();
        case Scene::PARTY_SKILL: return party_skillInit();
        case Scene::BATTLE: return battleInit();
        case Scene::ESCAPE: return escapeInit();
        case Scene::UPFLOOR: return upfloorInit();
        case Scene::DEAD: return deadInit();
        case Scene::END: return endInit();
        default: return;
    }
}

void MiniDungeon::sceneLoop(Scene scene, float dt) {
    // A button has asked for the next scene already.
    if (!isIn(scene)) return;
    switch (scene) {
        case Scene::FADEIN:
            if (opening_.fadeIn(dt)) changeScene(Scene::HELP);
            return;
        case Scene::HELP:
            if (opening_.help()) changeScene(Scene::OP);
            return;
        case Scene::OP:
            if (opening_.arrival(dt, s)) changeScene(Scene::MAIN);
            return;
        case Scene::MAIN: return main_moveKey();
        case Scene::PARTY_REMOVE: return party_removeLoop();
        case Scene::BATTLE:
            return battle_machine_.step([this](BattleScene part) { battleSceneLoop(part); },
                                        [this](BattleScene part) { battleSceneInit(part); });
        case Scene::ESCAPE:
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

void MiniDungeon::endInit() {
    endEventSys();
    s.bgmStop();
    FadeOut::begin(node());
}

void MiniDungeon::debug_first() {
    if (!isIdle()) return;
    run_.debug_first();
    save();
    upMap();
    mainInit();
}

void MiniDungeon::bgmChange(const std::string& path) {
    if (s.nowBgmName != path) s.bgm(path);
}

void MiniDungeon::say(const std::vector<Phrase>& lines) {
    for (const Phrase& line : lines) textw->addText(line);
}

void MiniDungeon::openEmptyWindow() {
    textw->reset();
    textw->open();
}

bool MiniDungeon::takeTap() {
    if (!isTappedAway(*textw)) return false;
    gd.seSelect();
    return true;
}

void MiniDungeon::showControls(Node& wanted) {
    for (const auto& set : wanted.parent()->children()) set->setActive(set.get() == &wanted);
}

void MiniDungeon::upMap() {
    mapctr->init(gd.sd.minid_data, run_.tables.lib_m);
    text_floor->setText("B" + std::to_string(run_.floor()->floor) + "F");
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

void MiniDungeon::upItemBar() {
    const auto& items = gd.sd.minid_items;
    while (itemBar->itemNum() < std::ssize(items)) itemBar->addItem(items[itemBar->itemNum()]);
}

void MiniDungeon::upOnigiriNum() {
    text_onigirinum->setText("x" + std::to_string(gd.sd.minid_onigiri));
}

}  // namespace quib
