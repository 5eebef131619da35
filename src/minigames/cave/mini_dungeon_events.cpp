/*
 * Plays the steps that the rules return. eventSysLoop hands a step to playEvent, which shows its
 * text, sound, gauges and effects and then has applyEvent carry it into run_. A step with text or
 * a question holds the queue until isEventAnswered is true, which depends on the two flags
 * eventsys_tapwait and eventsys_button_on. A step that names a scene changes to it and does
 * nothing else.
 */
#include <cmath>

#include "minigames/cave/cave_layout.h"
#include "minigames/cave/dungeon_damage.h"
#include "minigames/cave/mini_dungeon.h"
#include "minigames/hit_effects.h"
#include "state/safe_math.h"

namespace quib {
namespace {

using Target = CaveEvent::Target;
using Effect = CaveEvent::Effect;
using Label = CaveEvent::Effect2;

/// How far a label may land from its place, so that a flurry of them can be read.
constexpr float LABEL_SCATTER = 40;
/// No word is cut off at the screen's edge when its middle is within this of the screen's.
constexpr float LABEL_REACH = 190;

// Effects without a case of their own look and sound like a sword, so NONE must be ruled out by
// the caller.
std::pair<HitEffect, CaveSe> lookAndSoundOf(Effect effect) {
    switch (effect) {
        case Effect::HISSATU: return {HitEffect::HISSATU2, CaveSe::HISSATU};
        case Effect::RECOVER: return {HitEffect::RECOVER, CaveSe::RECOVER};
        default: return {HitEffect::SWORD, CaveSe::SWORD};
    }
}

/// A point of the unit sphere, seen from the front.
Vec2 pointInSphere(Random& random) {
    // Draws again until the point lies inside the sphere. The third coordinate serves the test
    // alone, which makes labels gather towards the middle: (0.6, 0.6) passes with a depth of 0.5
    // (length about 0.98) but not with 0.9 (about 1.24).
    while (true) {
        const Vec2 point{random.real(-1, 1), random.real(-1, 1)};
        if (std::hypot(point.x, point.y, random.real(-1, 1)) <= 1) return point;
    }
}

/// The parent of `place` is centred on the screen.
void showLabel(const CaveEvent& event, Node& place) {
    Node& label = world().instantiate(caveLabelPath(event.effect2), place);
    label.setOrder(1);
    // Drawn from decorRandom, so that scattering labels does not use up numbers from the generator
    // given to run_.
    if (event.effect2 != Label::HISSATU) label.position = pointInSphere(world().decorRandom) * LABEL_SCATTER;
    // The label's position is relative to `place`, so the bounds are shifted by it. With the place
    // at x = 150 the label may lie from -340 to 40, which is -190 to 190 on the screen.
    label.position.x = std::clamp(label.position.x, -LABEL_REACH - place.position.x, LABEL_REACH - place.position.x);
    if (auto* number = label.tryGet<DungeonDamage>()) number->init(event.ef2_point);
}

}  // namespace

void MiniDungeon::endEventSys() {
    list_ev.clear();
    // The flags go with the queue; a question flag left behind would let button_eventSys answer a
    // question that is gone.
    eventsys_tapwait = eventsys_button_on = false;
}

void MiniDungeon::eventSysLoop(float dt) {
    list_ev.play(dt, [this](const EventData& event) { playEvent(event); });
}

bool MiniDungeon::isEventAnswered() {
    // Takes a tap just when a line awaits one, leaving other taps to the scene. A tap does not
    // settle a question; that takes button_eventSys.
    if (eventsys_tapwait && takeTap()) eventsys_tapwait = false;
    return !eventsys_tapwait && !eventsys_button_on;
}

void MiniDungeon::button_eventSys(Answer answer) {
    if (!isIn(Scene::MAIN) || !eventsys_button_on) return;
    showControls(*ob_buttonSet_move);
    // An answer also counts as the tap on the line that came with the question.
    eventsys_tapwait = eventsys_button_on = false;
    // YES lets the queue run on to the steps behind the question. NO drops them below, so what
    // they would have applied does not happen.
    if (answer == Answer::YES) return gd.seOK();

    gd.seCancel();
    textw->close();
    endEventSys();
    // A rice ball that was eaten over the question has lost its steps too.
    upShowPartyAll();
}

void MiniDungeon::playEvent(const EventData& event) {
    // The outer scene wins if a step names both kinds, and the step's other fields are ignored.
    if (event.nextScene != Scene::NONE) return changeScene(event.nextScene);
    if (event.nextBattleScene != BattleScene::NONE) return changeBattleScene(event.nextBattleScene);

    list_ev.wait(event.wait);
    if (!event.text.empty()) {
        textw->addText(event.text);
        eventsys_tapwait = true;
    }
    if (event.textReset) textw->reset();
    if (event.windowOpen) textw->open();
    if (event.windowClose) textw->close();
    if (event.seID != CaveSe::NONE) se(event.seID);
    playOnGauges(event);
    playEffects(event);
    if (event.useOnigiri) upOnigiriNum();
    if (!event.button_text1.empty()) askQuestion(event);
    // Set after the text and the question, since both raise the flags tested here.
    if (eventsys_tapwait || eventsys_button_on) list_ev.waitUntil([this] { return isEventAnswered(); });
    if (event.nextFloor) {
        // Clears the tap wait too, which could otherwise take the tap that upfloorLoop listens
        // for.
        endEventSys();
        changeScene(Scene::UPFLOOR);
    }
    applyEvent(event);
}

// Moves the gauges on the screen; the record itself changes in applyEvent. For party and enemy
// alike, a fixed recovery takes precedence over a percentage.
void MiniDungeon::playOnGauges(const EventData& event) {
    for (int member = 0; member < run_.party.size(); ++member) {
        if (!event.reaches(member)) continue;
        auto& icon = *partyCtr.at(member);
        if (event.damage > 0) icon.damage(event.damage);
        if (event.recover > 0) {
            icon.recover(event.recover);
        } else if (event.recoverPer > 0) {
            icon.recoverPer(event.recoverPer);
        }
    }
    if (event.damage > 0 && event.reaches(CaveRoster::HERO)) animator_brave->trigger("damage");

    auto* enemy = event.target == Target::ENEMY ? enemyTile() : nullptr;
    if (!enemy) return;
    if (event.damage > 0) {
        enemy->efDamage();
        enemy->addHp(-event.damage);
    }
    // With a maximum of 80, a recoverPer of 25 adds 20. A step without recovery adds 0.
    enemy->addHp(event.recover > 0 ? event.recover : percentOf(event.recoverPer, enemy->gauge->max));
}

void MiniDungeon::playEffects(const EventData& event) {
    const bool on_enemy = event.target == Target::ENEMY;
    if (event.effect != Effect::NONE) {
        const auto [look, sound] = lookAndSoundOf(event.effect);
        // An offset from the hero's particle place, used when the step is aimed at one member;
        // otherwise the effect sits on its anchor.
        const Vec2 at = event.target == Target::BRAVE ? partyCtr.at(event.targetIndex)->node().position : Vec2{};
        showHitEffect(look, on_enemy ? enemyAnchor() : *rect_pos_particle_brave, at);
        se(sound);
    }
    if (event.effect2 != Label::NONE) {
        Node& place = on_enemy ? enemyAnchor() : partyCtr.at(event.targetIndex)->node();
        // Over its neighbours, which the label may reach into.
        place.bringToFront();
        showLabel(event, place);
    }

    // Indices from HERO upwards belong to the party icons. The hero also swings on the map, and
    // ENEMY_INDEX is handled on the enemy's tile.
    if (event.efAttack >= CaveRoster::HERO) partyCtr.at(event.efAttack)->efAttack();
    if (event.efAttack == CaveRoster::HERO) animator_brave->trigger("attack");
    if (auto* enemy = enemyTile()) {
        if (event.efAttack == EventData::ENEMY_INDEX) enemy->efAttack();
        if (event.efDead) enemy->efDead();
    }
}

void MiniDungeon::askQuestion(const EventData& event) {
    texts_question[0]->setText(event.button_text1);
    texts_question[1]->setText(event.button_text2);
    showControls(*ob_buttonSet_question);
    eventsys_button_on = true;
}

void MiniDungeon::applyEvent(const EventData& event) {
    // Comes before the redraw and the save below, so that both include this step's changes.
    run_.apply(event, battle_ ? &battle_->battle_enemyD : nullptr);
    if (event.enabled_recoverAllEnemy) mapctr->enemyRecoverPer(100);
    if (event.enabled_addOnigiri > 0 || event.enabled_appeareEnemy || event.enabled_removeObject) upFloorState();
    if (event.enabled_save) save();
}

MiniDungeonMapTipCtr* MiniDungeon::enemyTile() {
    return battle_ ? mapctr->getEnemy(battle_->battle_enemyPos) : nullptr;
}

}  // namespace quib
