/*
 * Plays out one turn of battle frame by frame, as a state machine that alternates between asking
 * the Turn for results and showing them. battleInit has to run first, since it builds the Turn and
 * sets the starting state. The enemy settings and the order lead into a cycle of MAKE, PLAY and
 * NEXT, until the Turn reports the turn's end, a victory or a defeat. Steps wait in list_bd, show
 * turns them into text, sound and effects, and leaving_for_ carries the outcome to battleLoop's
 * caller.
 */
#include "battle/playback.h"

#include "battle/view/flourishes.h"
#include "engine/world.h"
#include "foundation/ui/kit.h"

namespace quib::Battle {

bool tappedPast(const TextWindowCtr& textw) {
    // A true answer also plays the sound, so this is no plain query: ask at most once a frame.
    if (!textw.isEnd() || !world().input.pointerPressed) return false;
    GameData::find().seSelect();
    return true;
}

void Playback::battleInit(std::shared_ptr<Field> field) {
    field_ = std::move(field);
    // Built from *field_, so field_ has to be set first.
    turn_.emplace(*field_);
    textw->reset();
    list_bd.clear();
    leaving_for_ = Scene::NONE;
    machine_ = {BattleS::NONE, BattleS::ENEMYSETTING};
}

Scene Playback::battleLoop(float dt) {
    machine_.step([&](BattleS current) { battle_loop(current, dt); }, [&](BattleS entered) { battle_init(entered); });
    return leaving_for_;
}

void Playback::battle_init(BattleS entered) {
    switch (entered) {
        case BattleS::ENEMYSETTING: turn_->enemySetting(); return machine_.change(BattleS::MAKEORDER);
        case BattleS::MAKEORDER: return battle_makeorder_init();
        case BattleS::MAKE: list_bd.append(turn_->make()); return machine_.change(BattleS::PLAY);
        case BattleS::NEXT: return battle_next_init();
        case BattleS::TURNEND: return battle_turnend_init();
        default: return;
    }
}

void Playback::battle_loop(BattleS current, float dt) {
    if (current == BattleS::PLAY) battleDplay(dt);
    if (current == BattleS::TURNEND) battle_turnend_loop();
}

void Playback::battle_makeorder_init() {
    turn_->makeOrder();
    for (int hero = 0; hero < field_->partyNum; ++hero) cast->face(hero).offSkillIcon();
    battle_next_init();
}

void Playback::battle_next_init() {
    // The two endings leave the machine where it is and only set the scene, which battleLoop then
    // returns.
    switch (turn_->next()) {
        case Turn::Next::ACTION: machine_.change(BattleS::MAKE); break;
        case Turn::Next::TURNEND: machine_.change(BattleS::TURNEND); break;
        case Turn::Next::VICTORY: leaving_for_ = Scene::DISAPPEAR; break;
        case Turn::Next::DEFEAT: leaving_for_ = Scene::LOSE; break;
    }
}

// Shows all closing steps at once, unlike battleDplay, which paces them by taps. A single tap then
// covers all their text, and without text the turn ends with no tap.
void Playback::battle_turnend_init() {
    const Steps steps = turn_->end();
    for (const BattleD& step : steps) show(step);
    if (std::ranges::any_of(steps, &BattleD::hasText)) {
        textw->tapOn();
    } else {
        leaving_for_ = Scene::COMMAND;
    }
}

void Playback::battle_turnend_loop() {
    if (!tappedPast(*textw)) return;
    textw->tapOff();
    leaving_for_ = Scene::COMMAND;
}

void Playback::battleDplay(float dt) {
    list_bd.play(dt, [&](const BattleD& step) {
        show(step);
        if (step.hasText()) list_bd.waitUntil([this] { return tappedPast(*textw); });
    });
    // A scene that is already set keeps the machine in PLAY, so no further action is resolved
    // while the battle is being left.
    if (list_bd.isEnd() && leaving_for_ == Scene::NONE) machine_.change(BattleS::NEXT);
}

void Playback::show(const BattleD& step) {
    if (step.hasText()) textw->addText(step.text);
    if (step.ef_attack != NOBODY) cast->view(step.ef_attack).efAttack();
    if (step.seID) s->se2(static_cast<int>(*step.seID));
    if (step.seID == Clip::CRITICAL) flourish::glare(*layer_ef);
    if (step.target != NOBODY) {
        showValues(step, cast->view(step.target));
        if (step.effectID != NOBODY) showEffect(step.effectID, step.target);
        if (EnemyOb* boss = cast->enemy(step.target)) showBoss(step, *boss);
    }
    showSummons(step);
    leaving_for_ = step.scene;
}

// A step has a single left value for both gauges: the HP after damage or healing, the SP after a
// cost or a recovery. It has to keep to one of the two, or both gauges would get the same number.
void Playback::showValues(const BattleD& step, CombatantView& target) {
    const Vec2 at = target.getPos();
    if (step.damage > 0 || step.recover > 0) target.setHp(step.left);
    if (step.useSp > 0 || step.recoverSp > 0) target.setSp(step.left);
    if (step.damage > 0) {
        const bool hero = field_->list_c[step.target].isHero();
        target.efDamage();
        flourish::number(*layer_ef, at, step.damage, hero ? ui::WARNING : ui::WHITE);
        if (hero) scenery->trigger("quake");
    }
    if (step.recover > 0 || step.recoverSp > 0) {
        const Color color = step.recover > 0 ? ui::HP : ui::SP;
        flourish::healing(*layer_ef, at, color);
        flourish::number(*layer_ef, at, std::max(step.recover, step.recoverSp), color);
    }
    if (step.boosted) flourish::boost(*layer_ef, at);
    if (step.abnormal != CharaD::Abnormal::NONE) target.setAbnormal(step.abnormal);
    if (step.recoverAbnormal) target.offAbnormal();
    if (step.abnormal2 != CharaD::Abnormal2::NONE) target.setAbnormal2(step.abnormal2);
    if (step.recoverAbnormal2) target.offAbnormal2();
}

void Playback::showEffect(int id, int target) {
    if (id <= effect::LAST_HIT) {
        Node& hit = world().instantiate("Prefabs/Battle/Particles/ef" + std::to_string(id), *layer_ef);
        return hit.setWorldPosition(cast->view(target).getPos());
    }
    bom_daimao->enabled = true;
    if (id == effect::VELMO_BLAST) {
        bom_daimao->setMode(Mode::VELMO);
        bom_daimao->setVolume(Bom::Volume::MANY);
    }
    if (EnemyOb* boss = cast->enemy(target)) boss->ef("bom");
}

void Playback::showBoss(const BattleD& step, EnemyOb& boss) {
    using BlinkVolume = BossBlink::BlinkVolume;
    if (step.mao_wingopen) {
        boss.maoWingOpen();
        roar(boss, ui::RED);
    }
    if (step.mao_tailmany) boss.maoTailManyStart();
    if (step.daimao_shield) boss.ef("guard");
    if (step.velmo_hide) {
        cast->showPartGauges(false);
        boss.setFlag("hidden");
    }

    // NONE and ESCAPE return from here. The other values go on to the roar below, even those
    // without a case of their own.
    switch (step.velmo_s) {
        case VelmoS::NONE: return;
        case VelmoS::ESCAPE: return boss.setFlag("leaving");
        case VelmoS::BATTLE1:
            cast->showPartGauges(true);
            boss.setFlag("hidden", false);
            boss.setFlag("waitBig");
            break;
        case VelmoS::BATTLE2: blink->blinkStart(cast->stage.figure.material, BlinkVolume::LITTLE); break;
        case VelmoS::BATTLE3: blink->setBlinkVolume(BlinkVolume::MANY); break;
        default: break;
    }
    boss.ef("roar");
    roar(boss, ui::SP);
}

void Playback::roar(const EnemyOb& boss, Color color) {
    flourish::shockwave(*layer_ef, boss.getPos(), color);
    scenery->trigger("quake");
}

void Playback::showSummons(const BattleD& step) {
    if (step.appear_mon != NOBODY) {
        // The view has to be added before its position can be asked for.
        cast->addSummon(*field_, step.appear_mon);
        flourish::smoke(*layer_ef, cast->view(step.appear_mon).getPos());
    }
    if (step.summonDel != NOBODY) {
        // The smoke takes its position from the view, so it comes before the node is destroyed.
        flourish::smoke(*layer_ef, cast->view(step.summonDel).getPos());
        cast->view(step.summonDel).node().destroy();
    }
}

}  // namespace quib::Battle
