/*
 * Runs the tower around the exchanges: it sets a monster up, pays for a win, offers the chest and
 * climbs on. `sceneInit` does what a scene needs on entry, and `sceneTask` what waits for a tap or
 * for time to pass. A floor goes from `APPEAR` through `COMMAND` and `BATTLETASK` to a win,
 * perhaps to `BOX` and `BOXGET`, and then to `NEXT`, whose buttons go up or leave. `setEnemy`
 * replaces `fight_`, which the scenes read, so it must come before a change to `APPEAR`.
 */
#include "minigames/tower/mini_battle.h"

#include "engine/world.h"
#include "foundation/ui/motion.h"
#include "minigames/reward_effects.h"
#include "state/pass_code_texts.h"

namespace quib {
namespace {

constexpr int HELP_PAGE = 4;

/// The light of each ten floors.
constexpr std::array ROOM_TINTS{Color::hex(0xffffff), Color::hex(0xd2ffd2), Color::hex(0xffe6bd), Color::hex(0xffd6f5),
                                Color::hex(0xd2f5ff), Color::hex(0xffb499), Color::hex(0x9fd6a8), Color::hex(0xa99fc4),
                                Color::hex(0xff9fae), Color::hex(0x8fb4ff)};

const char* musicOf(int floor) {
    switch (MiniBattleTopBar::bossOf(floor)) {
        case MiniBattleTopBar::Boss::NONE: return "minibattle/bgm_battle";
        case MiniBattleTopBar::Boss::BOSS: return "minibattle/bgm_boss";
        default: return "minibattle/bgm_lastboss";
    }
}

void popUp(Node& node) {
    node.show();
    ui::popIn(node);
}

}  // namespace

void MiniBattle::start() {
    // In the order of `TowerSe`.
    loadSounds({"minibattle/se_steps", "minibattle/escape", "minibattle/sword", "minibattle/dageki", "minibattle/fire",
                "minibattle/hibana", "minibattle/hissatu", "minibattle/se_mb_hissatu", "minibattle/se_mb_critical",
                "minibattle/se_mb_miss", "minibattle/se_mb_damage", "minibattle/se_mb_kill", "minibattle/dan_se_box"});
    setBrave();
    // `setEnemy` reads the saved run, so the run has to be made ready first.
    makeMonsterData();
    setEnemy();
    open({&SaveData::minib_firstHelp, HELP_PAGE, ob_tower, {"勇者は戦士の塔に踏み込んだ…", "Brave go to the tower!"}},
         Scene::APPEAR);
}

void MiniBattle::sceneInit(Scene entered) {
    switch (entered) {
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
        case Scene::NEXT: ob_box->hide(); return popUp(*ob_buttonSet_nextFloor);
        default: return;
    }
}

void MiniBattle::sceneTask(Scene current, float dt) {
    switch (current) {
        case Scene::APPEAR:
            if (takeTap()) beginFight();
            return;
        case Scene::BATTLETASK: return battletaskBattle(dt);
        // A mimic comes out of a chest, so beating one leads to no second chest.
        case Scene::WIN: return changeSceneOnTap(fight_->isMimic() ? Scene::NEXT : Scene::BOX);
        case Scene::BOX:
            // The panel is checked first, so that no tap is taken and it does not pop up again
            // while its buttons wait.
            if (!ob_buttonSet_box->isActive() && takeTap()) popUp(*ob_buttonSet_box);
            return;
        case Scene::BOXGET:
        case Scene::WIN50: return changeSceneOnTap(Scene::NEXT);
        case Scene::CLEAR: return changeSceneOnTap(Scene::END);
        default: return;
    }
}

void MiniBattle::makeMonsterData() {
    if (prepareTowerRun(gd.sd, lib_d, world().random)) gd.save();
}

void MiniBattle::setEnemy(int enemyid) {
    const int floor = gd.sd.minib_f;
    const MiniBattleSaveData& run = *gd.sd.minib_data;
    const int id = enemyid == FLOOR_MONSTER ? run.monsterF[floor - 1] : enemyid;
    fight_.emplace(lib_d, gd.lib_b, run, id, floor, gd.getBraveData().cData, world().random);

    const CharacterData& hero = *fight_->braveCharaData;
    gauge_brave->setInit(hero.getHpMax(), hero.getHp());
    gauge_enemy->setInit(fight_->enemyCharaData.getHpMax(), fight_->enemyCharaData.getHp());
    showBraveHp();
    // Integer division gives floors 1 to 10 the first tint and 11 to 20 the second; floor 100 gets
    // index 99 * 10 / 100 = 9, the last.
    img_room->color = ROOM_TINTS.at((floor - 1) * ROOM_TINTS.size() / MAXF);
}

void MiniBattle::appearInit() {
    const std::string& name = fight_->enemyCharaData.name;
    s.bgm2(musicOf(fight_->floor));
    textw->addText({name + "があらわれた！", "Appeared " + name + "!"});
    topbar->init(fight_->floor, MiniBattleTopBar::Mode::MINIBATTLE);
    topbar->node().show();
    img_room->node().show();

    img_enemy->setNativeSprite(monsterPicture(fight_->enemyID));
    popUp(*ob_enemy);
    // One animator serves monster after monster, so the flags of a dead one must not carry over.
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
    SaveData& sd = gd.sd;
    s.bgmStop();
    ob_hpbar->hide();
    showPower();
    const int gold = GameData::makeGold(fight_->floor);
    // A mimic pays half as much again, rounded down: 15 becomes 22.
    payGold(fight_->isMimic() ? gold * 3 / 2 : gold);

    if (kind == Scene::CLEAR) {
        constexpr auto CODE = SaveData::PassCode::TOWER;
        sd.minib_clear = sd.daimao_miniBattle = sd.ango[CODE] = true;
        textw->addText({"塔を完全制覇した！！", "You cleared this tower!!　Wonderful!!"});
        say(passCodeTexts(CODE));
    } else if (!fight_->isMimic()) {
        // Climbs as soon as the monster has fallen, before the chest. A mimic must not count as a
        // second climb, and after a `CLEAR` the number stays, since no monster stands beyond the
        // last floor.
        ++sd.minib_f;
    }
    if (kind == Scene::WIN50) {
        sd.minib_clear50 = true;
        textw->addText({"塔の半分まで制覇した！！", "You cleared half of this tower!!"});
    }
    if (kind != Scene::WIN) showConfetti(*ob_particleLayer);
    // Saved once the gold, the new floor and the marks of a clear are in the record.
    gd.save();
}

void MiniBattle::payGold(int gold) {
    gd.addGold(gold);
    textw->addText(goldText(gold));
    showCoins(*ob_particleLayer, ob_targetEnemy->position);
}

void MiniBattle::boxInit() {
    const MiniBattleSaveData& run = *gd.sd.minib_data;
    // `fight_->floor` is still the floor just beaten, though `minib_f` has moved on. The message
    // below is the same for a real chest and for a mimic.
    if (!run.boxF[fight_->floor - 1] && !run.monsterMimicF[fight_->floor - 1]) return changeScene(Scene::NEXT);
    ob_box->show();
    ani_box->setFlag("open", false);
    ani_box->trigger("start");
    textw->addText({"宝箱が落ちている！", "There is a treasure box!"});
}

void MiniBattle::boxGetInit() {
    // `boxInit` stops at floors with a chest or a mimic, so no chest here means a mimic. It gets a
    // fight of its own, which begins again at `APPEAR`.
    if (!gd.sd.minib_data->boxF[fight_->floor - 1]) {
        ob_box->hide();
        setEnemy(TOWER_MIMIC_ID);
        return changeScene(Scene::APPEAR);
    }
    se(TowerSe::BOX);
    ani_box->setFlag("open", true);
    payGold(GameData::makeGold(fight_->floor));
}

void MiniBattle::button_box_open() {
    // A second press that arrives after the scene has changed must do nothing.
    if (!isIn(Scene::BOX)) return;
    gd.seOK();
    ob_buttonSet_box->hide();
    changeScene(Scene::BOXGET);
}

void MiniBattle::button_box_cancel() {
    if (!isIn(Scene::BOX)) return;
    gd.seCancel();
    ob_buttonSet_box->hide();
    changeScene(Scene::NEXT);
}

void MiniBattle::button_next_up() {
    if (!isIn(Scene::NEXT)) return;
    se(TowerSe::STEPS);
    ob_buttonSet_nextFloor->hide();
    // The win has already raised `minib_f`, so this finds the monster of the floor above.
    setEnemy();
    changeScene(Scene::APPEAR);
}

void MiniBattle::button_next_cancel() {
    if (!isIn(Scene::NEXT)) return;
    gd.seCancel();
    ob_buttonSet_nextFloor->hide();
    changeScene(Scene::END);
}

}  // namespace quib
