/*
 * Runs a boss battle as a chain of scenes. update steps the machine, which calls initScene for a
 * scene that is entered and loopScene for the current one; changeScene asks for the next. After
 * the entrance and its messages, CommandInput takes the commands and Playback plays the turn, both
 * working on one shared Field. Playback names the scene that follows, and the results lead to END,
 * which fades the window out. init has to come before start, which builds the field and the boss
 * from the mode.
 */
#include "battle/battle.h"

#include <utility>

#include "battle/view/flourishes.h"
#include "battle/write_back.h"
#include "engine/world.h"
#include "foundation/fade_out.h"
#include "foundation/ui/motion.h"

namespace quib::Battle {
namespace {

constexpr float FADEIN_TIME = 0.5f;
constexpr int HELP_PAGE = 7;

struct Billing {
    const char* music;
    Phrase opening;
};

Billing billingOf(Mode mode) {
    switch (mode) {
        case Mode::MAO: return {"sound/bgm/battle/battle_mao", {"魔王があらわれた！！", "Appeared Devil lord!"}};
        case Mode::DAIMAO:
            return {"sound/bgm/battle/battle_daimao", {"大魔王があらわれた！！", "Appeared Deep devil lord!"}};
        default: return {"sound/bgm/battle/battle_velmo", {"ヴェルモがあらわれた！！", "Appeared Velmo!"}};
    }
}

}  // namespace

void Battle::init(Mode boss, int quest_id) {
    mode = boss;
    questID = quest_id;
}

void Battle::start() {
    gd = GameData::find();
    gd->battleMode = mode;
    s->init(gd->sd.volumeBgm, gd->sd.volumeSe);
    // escapeInit picks a clip from this list by number, so the order of the names counts.
    s->seLoad2({"minibattle/escape", "minibattle/se_mb_critical", "minibattle/se_mb_miss", "minibattle/se_mb_damage",
                "minibattle/se_mb_kill"});
    field_ = std::make_shared<Field>(mode, gd->lib_item, lib_e, world().random);
    // NONE skips the fight. END needs neither stage nor characters, just the sound prepared above;
    // the field exists already, since field() dereferences it.
    if (mode == Mode::NONE) return changeScene(Scene::END);

    field_->makeCharacter(gd->sd);
    cast->stage = makeStage(mode);
    // A tap on face 2 becomes command_chara_tap(2), which ignores it unless a hero is being
    // chosen.
    cast->setUp(*field_, [input = command](int index) { input->command_chara_tap(index); });
    changeScene(Scene::FADEIN);
}

void Battle::update(float dt) {
    // The timer ticks afterwards, so a loop that asks isWaitEnd sees the time as it stood before
    // this frame's dt.
    machine_.step([&](Scene current) { loopScene(current, dt); }, [&](Scene entered) { initScene(entered); });
    timer_.tick(dt);
}

void Battle::initScene(Scene entered) {
    // Commands are the one scene where taps must reach the faces, the skill bar and the markers.
    ob_cover->setActive(entered != Scene::COMMAND);
    switch (entered) {
        case Scene::NONE: return;
        case Scene::FADEIN: return setWait(FADEIN_TIME);
        case Scene::HELP: return helpInit();
        case Scene::APPEAR: cast->stage.anime_in->enabled = true; return;
        case Scene::COME_BRAVES: return comeBraveInit();
        case Scene::OP: return opInit();
        case Scene::COMMAND: return command->commandInit(field_);
        case Scene::BATTLE: return playback->battleInit(field_);
        case Scene::DISAPPEAR: return disappearInit();
        case Scene::WIN: return winInit();
        case Scene::LOSE: return loseInit();
        case Scene::ESCAPE: return escapeInit();
        case Scene::END: return endInit();
    }
}

void Battle::loopScene(Scene current, float dt) {
    if (!machine_.is(current)) return;
    const auto changeWhen = [this](bool ready, Scene next) {
        if (ready) changeScene(next);
    };
    switch (current) {
        case Scene::FADEIN: return fadeinLoop();
        case Scene::HELP: return helpLoop();
        case Scene::APPEAR: return appearLoop();
        case Scene::COME_BRAVES: return changeWhen(tappedPast(*textw), Scene::OP);
        case Scene::OP: return changeWhen(tappedPast(*textw), Scene::COMMAND);
        case Scene::COMMAND: return changeWhen(command->commandLoop(), Scene::BATTLE);
        case Scene::BATTLE: {
            // NONE means that the turn is still playing; any other value is the scene to go to.
            const Scene next = playback->battleLoop(dt);
            return changeWhen(next != Scene::NONE, next);
        }
        case Scene::DISAPPEAR: return changeWhen(cast->stage.anime_out->isEnd(), Scene::WIN);
        case Scene::WIN:
        case Scene::LOSE:
        case Scene::ESCAPE: return changeWhen(tappedPast(*textw), Scene::END);
        default: return;
    }
}

void Battle::fadeinLoop() {
    if (!isWaitEnd()) return;
    // The party watches the boss come in.
    ob_battle2->show();
    textw->open();
    for (int hero = 0; hero < field_->partyNum; ++hero) {
        Node& face = cast->face(hero).node();
        face.show();
        ui::popIn(face);
    }
    changeScene(Scene::HELP);
}

void Battle::helpInit() {
    // Marks the help as seen and reads the old mark in one go. In later battles this leaves
    // ob_help empty, so helpLoop moves straight on.
    if (std::exchange(gd->sd.lastBattle_firstHelp, true)) return;
    textw->node().hide();
    // In this window, since it covers the home canvas.
    ob_help = gd->showHelp(HELP_PAGE, window());
}

void Battle::helpLoop() {
    if (ob_help) return;
    textw->node().show();
    changeScene(Scene::APPEAR);
}

void Battle::appearLoop() {
    if (!cast->stage.anime_in->isEnd()) return;
    cast->showPartGauges(true);
    cast->stage.parts.front()->efAttack();
    gd->se("minibattle/roar");
    s->bgm(billingOf(mode).music);
    changeScene(Scene::COME_BRAVES);
}

void Battle::comeBraveInit() {
    // Starts at 1: a party of three gets sparkles on faces 1 and 2, while a party of one gets none
    // and skips the message.
    for (int hero = 1; hero < field_->partyNum; ++hero) ui::sparkle(*layer_ef, cast->face(hero).getPos());
    if (field_->partyNum == 1) return changeScene(Scene::OP);
    textw->addText({"歴代勇者が駆けつけた！！", "Come here old braves!!"});
}

void Battle::opInit() {
    textw->tapOff();
    textw->addText(billingOf(mode).opening);
}

void Battle::disappearInit() {
    // The final blast has taken the other parts and the summoned monsters with it.
    cast->showPartGauges(false);
    // The smoke takes its places from the monsters, so it comes before they are destroyed.
    for (const auto& monster : cast->layer_summons->children()) flourish::smoke(*layer_ef, monster->worldPosition());
    cast->layer_summons->destroyChildren();

    blink->blinkOff();
    bom_daimao->setMode(mode);
    bom_daimao->setVolume(Bom::Volume::MANY);
    // The explosions stay on until winInit turns them off; loopScene waits for anime_out to end
    // before it goes there.
    bom_daimao->enabled = true;
    cast->stage.parts.front()->ef("bom");
    cast->stage.anime_out->enabled = true;
}

void Battle::winInit() {
    bom_daimao->enabled = false;
    flourish::glare(*layer_ef);
    flourish::celebration(*layer_ef);
    for (int hero = 0; hero < field_->partyNum; ++hero) {
        cast->face(hero).offOrder();
        if (field_->list_c[hero].isAlive()) cast->face(hero).animator->trigger("cheer");
    }
    textw->tapOn();
    say(recordWin(*gd, mode, questID));
}

void Battle::loseInit() {
    gd->se("q_failure");
    cast->stage.parts.front()->efAttack();
    say(recordLoss(*gd, questID));
}

void Battle::escapeInit() {
    // Either side may be the one to run: with velmo_escape set the boss leaves, otherwise the
    // party does.
    if (field_->velmo_escape) {
        cast->showPartGauges(false);
        cast->stage.parts.front()->setFlag("gone");
        gd->se("minibattle/wind");
    } else {
        s->se2(static_cast<int>(Clip::ESCAPE));
        for (int hero = 0; hero < field_->partyNum; ++hero) cast->face(hero).animator->trigger("flee");
    }
    say(recordEscape(*gd, field_->velmo_escape));
}

void Battle::endInit() {
    s->bgmStop();
    // The window is two nodes up from this one and holds both battle canvases.
    FadeOut::begin(window());
}

void Battle::say(const std::vector<Phrase>& lines) {
    for (const Phrase& line : lines) textw->addText(line);
}

}  // namespace quib::Battle
