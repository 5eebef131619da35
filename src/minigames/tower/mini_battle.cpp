#include "minigames/tower/mini_battle.h"

#include "engine/error.h"
#include "engine/world.h"
#include "foundation/fade_out.h"
#include "foundation/ui/motion.h"

namespace quib {
namespace {

constexpr int HELP_PAGE = 4;

/// The light of each ten floors.
constexpr std::array ROOM_TINTS{Color::hex(0xffffff), Color::hex(0xd2ffd2), Color::hex(0xffe6bd), Color::hex(0xffd6f5),
                                Color::hex(0xd2f5ff), Color::hex(0xffb499), Color::hex(0x9fd6a8), Color::hex(0xa99fc4),
                                Color::hex(0xff9fae), Color::hex(0x8fb4ff)};

const char* musicOf(int floor) {
    switch (MiniBattleTopBar::bossOf(floor)) {
        case MiniBattleTopBar::Boss::NONE: return "sound/bgm/minibattle/bgm_battle";
        case MiniBattleTopBar::Boss::BOSS: return "sound/bgm/minibattle/bgm_boss";
        default: return "sound/bgm/minibattle/bgm_lastboss";
    }
}

void popUp(Node& node) {
    node.show();
    ui::popIn(node);
}

}  // namespace

void MiniBattle::start() {
    gd = GameData::find();
    s.init(gd->sd.volumeBgm, gd->sd.volumeSe);
    std::vector<std::string> effects{"se_steps",     "escape",     "sword",         "dageki",         "fire",
                                     "hibana",       "hissatu",    "se_mb_hissatu", "se_mb_critical", "se_mb_miss",
                                     "se_mb_damage", "se_mb_kill", "dan_se_box"};
    for (std::string& name : effects) name.insert(0, "sound/se/minibattle/");
    s.seLoad(effects);

    setBrave();
    makeMonsterData();
    setEnemy();
    changeScene(Scene::FADEIN);
}

void MiniBattle::update(float dt) {
    machine_.step([&](Scene current) { sceneTask(current, dt); }, [&](Scene entered) { sceneInit(entered); });
}

void MiniBattle::sceneInit(Scene entered) {
    switch (entered) {
        case Scene::NONE: return;
        case Scene::FADEIN: return opening_.beginFadeIn();
        case Scene::HELP: return opening_.beginHelp(gd->sd.minib_firstHelp, HELP_PAGE, node());
        case Scene::OP:
            return opening_.beginArrival(*textw, *ob_tower, {"勇者は戦士の塔に踏み込んだ…", "Brave go to the tower!"});
        case Scene::APPEAR: return appearInit();
        case Scene::COMMAND: return commandInit();
        case Scene::BATTLETASK: return battletaskInit();
        case Scene::ESCAPE:
        case Scene::LOSE: return changeScene(Scene::END);
        case Scene::WIN:
        case Scene::WIN50:
        case Scene::CLEAR: return winInit(entered);
        case Scene::BOX: return boxInit();
        case Scene::BOXGET: return boxGetInit();
        case Scene::NEXT: return popUp(*ob_buttonSet_nextFloor);
        case Scene::END: s.bgmStop(); return FadeOut::begin(node());
    }
}

void MiniBattle::sceneTask(Scene current, float dt) {
    // A scene that is on its way out takes no more taps.
    if (!machine_.is(current)) return;
    switch (current) {
        case Scene::FADEIN:
            if (opening_.fadeIn(dt)) changeScene(Scene::HELP);
            return;
        case Scene::HELP:
            if (opening_.help()) changeScene(Scene::OP);
            return;
        case Scene::OP:
            if (opening_.arrival(dt, s)) changeScene(Scene::APPEAR);
            return;
        case Scene::APPEAR:
            if (readOn()) beginFight();
            return;
        case Scene::BATTLETASK: return battletaskBattle(dt);
        case Scene::WIN:
            if (readOn()) changeScene(fight_->isMimic() ? Scene::NEXT : Scene::BOX);
            return;
        case Scene::BOX:
            if (!ob_buttonSet_box->isActive() && readOn()) popUp(*ob_buttonSet_box);
            return;
        case Scene::BOXGET:
        case Scene::WIN50:
            if (!readOn()) return;
            ob_box->hide();
            return changeScene(Scene::NEXT);
        case Scene::CLEAR:
            if (readOn()) changeScene(Scene::END);
            return;
        default: return;
    }
}

bool MiniBattle::readOn() {
    if (!isTappedAway(*textw)) return false;
    gd->seSelect();
    return true;
}

void MiniBattle::setBrave() {
    constexpr int LOOKS = 5;
    const BraveData& hero = gd->getBraveData();
    img_braveface->sprite =
        MyWork::loadRSprite(fmt::format("Sprites/face{}_{}", std::clamp(hero.getID(), 1, SaveData::Length::BRAVE_TYPES),
                                        std::clamp(hero.getImgStep(), 1, LOOKS)));
}

void MiniBattle::makeMonsterData() {
    if (prepareTowerRun(gd->sd, lib_d, world().random)) gd->save();
}

void MiniBattle::setEnemy(int enemyid) {
    const int floor = gd->sd.minib_f;
    const MiniBattleSaveData& run = *gd->sd.minib_data;
    const int id = enemyid == FLOOR_MONSTER ? run.monsterF[floor - 1] : enemyid;
    fight_.emplace(lib_d, gd->lib_b, run, id, floor, gd->getBraveData().cData, world().random);

    const CharacterData& hero = *fight_->braveCharaData;
    gauge_brave->setInit(hero.getHpMax(), hero.getHp());
    gauge_enemy->setInit(fight_->enemyCharaData.getHpMax(), fight_->enemyCharaData.getHp());
    showBraveHp();
    img_room->color = ROOM_TINTS.at((floor - 1) * ROOM_TINTS.size() / MAXF);
}

void MiniBattle::appearInit() {
    const std::string& name = fight_->enemyCharaData.name;
    s.bgm(musicOf(fight_->floor));
    textw->addText({name + "があらわれた！", "Appeared " + name + "!"});
    topbar->init(fight_->floor, MiniBattleTopBar::Mode::MINIBATTLE);
    topbar->node().show();
    img_room->node().show();

    img_enemy->setNativeSprite(MyWork::loadRSprite(fmt::format("img/enemyL/dan_e{}@2x", fight_->enemyID)));
    popUp(*ob_enemy);
    ani_enemy->setFlag("dead", false);
    ani_enemy->setFlag("dead2", false);
    ani_enemy->setFlag("bigsmall", true);
}

void MiniBattle::beginFight() {
    textw->reset();
    text_hpbar_enemy->setText(fight_->enemyCharaData.name);
    showPower();
    popUp(*ob_hpbar);
    ob_brave->show();
    changeScene(Scene::COMMAND);
}

void MiniBattle::winInit(Scene kind) {
    SaveData& sd = gd->sd;
    s.bgmStop();
    ob_hpbar->hide();
    showPower();
    const int gold = GameData::makeGold(fight_->floor);
    payGold(fight_->isMimic() ? gold * 3 / 2 : gold);

    if (kind == Scene::CLEAR) {
        constexpr auto CODE = SaveData::PassCode::TOWER;
        sd.minib_clear = sd.daimao_miniBattle = sd.ango[CODE] = true;
        textw->addText({"塔を完全制覇した！！", "You cleared this tower!!　Wonderful!!"});
        textw->addText({"暗号を入手！", "Get password!"});
        textw->addText({"「" + SaveData::angoJp[CODE] + "」", "[ " + SaveData::angoEn[CODE] + " ]"});
    } else if (!fight_->isMimic()) {
        ++sd.minib_f;
    }
    if (kind == Scene::WIN50) {
        sd.minib_clear50 = true;
        textw->addText({"塔の半分まで制覇した！！", "You cleared half of this tower!!"});
    }
    if (kind != Scene::WIN) ob_particleLayer->instantiate(confetti);
    gd->save();
}

void MiniBattle::payGold(int gold) {
    gd->addGold(gold);
    textw->addText(goldText(gold));
    ob_particleLayer->instantiate(coins).position = ob_targetEnemy->position;
    ui::sparkle(*ob_particleLayer, ob_targetEnemy->position);
}

void MiniBattle::boxInit() {
    const MiniBattleSaveData& run = *gd->sd.minib_data;
    if (!run.boxF[fight_->floor - 1] && !run.monsterMimicF[fight_->floor - 1]) return changeScene(Scene::NEXT);
    ob_box->show();
    ani_box->setFlag("open", false);
    ani_box->trigger("start");
    textw->addText({"宝箱が落ちている！", "There is a treasure box!"});
}

void MiniBattle::boxGetInit() {
    if (!gd->sd.minib_data->boxF[fight_->floor - 1]) {
        ob_box->hide();
        setEnemy(TOWER_MIMIC_ID);
        return changeScene(Scene::APPEAR);
    }
    se(TowerSe::BOX);
    ani_box->setFlag("open", true);
    payGold(GameData::makeGold(fight_->floor));
}

void MiniBattle::button_box_open() {
    if (!machine_.is(Scene::BOX)) return;
    gd->seOK();
    ob_buttonSet_box->hide();
    changeScene(Scene::BOXGET);
}

void MiniBattle::button_box_cancel() {
    if (!machine_.is(Scene::BOX)) return;
    gd->seCancel();
    ob_box->hide();
    ob_buttonSet_box->hide();
    changeScene(Scene::NEXT);
}

void MiniBattle::button_next_up() {
    if (!machine_.is(Scene::NEXT)) return;
    se(TowerSe::STEPS);
    ob_buttonSet_nextFloor->hide();
    setEnemy();
    changeScene(Scene::APPEAR);
}

void MiniBattle::button_next_cancel() {
    if (!machine_.is(Scene::NEXT)) return;
    gd->seCancel();
    ob_buttonSet_nextFloor->hide();
    changeScene(Scene::END);
}

}  // namespace quib
