/*
 * Carries a battle from the meeting to its end through a second scene machine inside the BATTLE
 * scene. IN leads to COMMAND, then BATTLE_MAKE queues a turn and BATTLE_TASK lets it play until a
 * queued step names the next battle scene. WIN goes on to NAKAMA or END, while LOSE ends the
 * visit. battle_ must hold a value throughout, from startBattle until leaveBattle clears it.
 */
#include "foundation/ui/motion.h"
#include "minigames/cave/mini_dungeon.h"

namespace quib {
namespace {

constexpr float MEETING_PAUSE = 0.5f;

// The last floor and the one at half of MINIGAME_FLOORS give a boss the grander tune. An ordinary
// enemy gets the plain one even there.
std::string battleMusic(bool boss, int f) {
    const bool great = f == MINIGAME_FLOORS || f == MINIGAME_FLOORS / 2;
    return std::string("sound/bgm/minibattle/") + (!boss ? "bgm_battle" : great ? "bgm_lastboss" : "bgm_boss");
}

}  // namespace

void MiniDungeon::startBattle(Direction direction) {
    battle_eDir = direction;
    // Filled before the scene changes, because battleInit reads battle_ without checking it.
    battle_.emplace(run_, run_.floor().ahead(direction));
    changeScene(Scene::BATTLE);
}

void MiniDungeon::battleInit() {
    bgmChange(battleMusic(battle_->battle_enemyD.minid_boss, run_.floor()->floor));
    showControls(*ob_hint_tap);
    animator_zoom->trigger("near");
    if (auto* enemy = enemyTile()) enemy->efUpOn(run_.floor()->monsterUp);
    upSameMarks();
    openEmptyWindow();
    setWait(MEETING_PAUSE);
    // Replaces the whole machine, so no scene of the previous battle lingers. IN then waits out
    // the pause set above.
    battle_machine_ = {.nextScene = BattleScene::IN};
}

void MiniDungeon::battleSceneInit(BattleScene scene) {
    switch (scene) {
        case BattleScene::COMMAND: return showControls(*ob_buttonSet_command);
        case BattleScene::BATTLE_MAKE:
            addEventSys(CaveTurn::makeBattle(*battle_, command_));
            // The turn is worked out and saved before its steps have played.
            save();
            return changeBattleScene(BattleScene::BATTLE_TASK);
        case BattleScene::WIN: return battle_winInit();
        case BattleScene::LOSE: return battle_loseInit();
        case BattleScene::NAKAMA: return battle_nakamaInit();
        case BattleScene::END: return battle_endInit();
        default: return;
    }
}

void MiniDungeon::battleSceneLoop(BattleScene scene) {
    // Also fails once the outer scene has left BATTLE.
    if (!isIn(scene)) return;
    switch (scene) {
        case BattleScene::IN:
            if (!isWaitEnd()) return;
            textw->addText({battle_->battle_eName + "と遭遇！！", "Encountered " + battle_->battle_eName + "!!"});
            return changeBattleScene(BattleScene::COMMAND);
        case BattleScene::WIN: return battle_winLoop();
        case BattleScene::LOSE:
            if (isTappedAway(*textw)) changeScene(Scene::END);
            return;
        case BattleScene::NAKAMA: return battle_nakamaLoop();
        default: return;
    }
}

void MiniDungeon::button_battleCommand(CaveCommand command) {
    if (!isIn(BattleScene::COMMAND)) return;
    const bool takes_onigiri = command == CaveCommand::EAT || command == CaveCommand::THROW;
    // A refused command leaves the scene at COMMAND, so the player can choose again.
    if (takes_onigiri && !run_.isUseOnigiri()) return gd.seCancel();
    gd.seOK();
    showControls(*ob_hint_tap);
    command_ = command;
    // Fleeing bypasses makeBattle, so no turn is played for it. The other commands reach it
    // through command_, which must be set by now.
    command == CaveCommand::ESCAPE ? changeScene(Scene::ESCAPE) : changeBattleScene(BattleScene::BATTLE_MAKE);
}

void MiniDungeon::battle_winInit() {
    const CaveBattle::Lines lines = battle_->win();
    // Saved before the player has read the lines about the win.
    save();
    say(lines);
    spoils_shown_ = !lines.empty();
    if (spoils_shown_) ui::sparkle(enemyAnchor(), {});
    upFloorState();
    upShowPartyAll();
}

void MiniDungeon::battle_winLoop() {
    // Without lines there is nothing to read, so the roll follows at once. The scene change below
    // keeps it to one roll for each win.
    if (spoils_shown_ && !takeTap()) return;
    CaveBattle::Lines lines;
    const bool got_up = battle_->rollRecruit(lines);
    say(lines);
    changeBattleScene(got_up ? BattleScene::NAKAMA : BattleScene::END);
}

void MiniDungeon::battle_loseInit() {
    textw->addText({"勇者はダンジョンから脱出した！", "Brave escaped from this dungeon!"});
    se(CaveSe::ESCAPE);
    animator_brave->setFlag("dead", true);
    if (battle_->battle_loseAndEscapeTask()) {
        textw->addText({"青い力で敵の魔物のHPが回復した！", "Recovered Hp of enemy by blue force!"});
        // Moves the gauge directly, as this recovery does not come as a queued step.
        if (auto* enemy = enemyTile()) enemy->addHp(enemy->gauge->max);
    }
    save();
}

void MiniDungeon::battle_endInit() {
    // Needs battle_enemyPos, so it must run before leaveBattle destroys battle_.
    mapctr->enemyDestroy(battle_->battle_enemyPos);
    run_.party.sameMonsterOff();
    upSameMarks();
    leaveBattle();
}

void MiniDungeon::escapeInit() {
    textw->addText({"勇者は逃げ出した！", "Brave escaped!"});
    se(CaveSe::ESCAPE);
}

void MiniDungeon::leaveBattle() {
    // From here enemyTile returns null, and steps still in the queue are applied without an enemy.
    battle_.reset();
    animator_zoom->trigger("far");
    changeScene(Scene::MAIN);
}

}  // namespace quib
