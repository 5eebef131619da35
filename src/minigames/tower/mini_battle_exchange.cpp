/*
 * Plays one turn of a tower battle on screen. commandInit opens the command panel, buttonCommand
 * turns the pressed button into a `Te` and changes scene, and battletaskInit asks the fight for
 * the whole exchange as a list of steps. battletaskBattle then runs that queue: play shows a step,
 * and holdAfter decides how long the queue rests on it. The fight has applied its damage before
 * the first step is shown, so during playback the gauges, not the fight, hold the HP that belongs
 * on screen.
 */
#include <fmt/core.h>

#include "engine/world.h"
#include "minigames/hit_effects.h"
#include "minigames/tower/mini_battle.h"

namespace quib {
namespace {

using Effect = TowerStep::Effect;

constexpr Color SPECIAL_UNEARNED = Color::grey(79 / 255.0f);
/// How long the last line of an exchange stays up, unless a tap moves on.
constexpr float READING_SECONDS = 0.6f;
/// A word floats above the number that it goes with.
constexpr Vec2 WORD_OFFSET{0, 38};

struct EffectShow {
    HitEffect particles;
    TowerSe sound;
};

// An effect with no case of its own, such as the `AIKO` of a draw, gets `HIBANA`. playEffect
// returns before this call for `NONE`.
EffectShow showOf(Effect effect) {
    switch (effect) {
        case Effect::SWORD: return {HitEffect::SWORD, TowerSe::SWORD};
        case Effect::SHIELD: return {HitEffect::DAGEKI, TowerSe::DAGEKI};
        case Effect::MAGIC: return {HitEffect::FIRE, TowerSe::FIRE};
        case Effect::HISSATU: return {HitEffect::HISSATU, TowerSe::HISSATU};
        case Effect::HISSATU2: return {HitEffect::HISSATU2, TowerSe::HISSATU2};
        default: return {HitEffect::HIBANA, TowerSe::HIBANA};
    }
}

}  // namespace

void MiniBattle::commandInit() {
    textw->reset();
    textw->addText({"コマンドを選択！", "Please select command!"});
    ob_command->show();
    // The close state lasts as long as its flag is up, so the flag has to drop before the panel
    // can open again.
    ani_command->setFlag("close", false);
    if (ani_command->stateName() != "tower_command") ani_command->trigger("open");
    showPower();

    button_hissatu->interactable = button_hissatu->node().get<Image>().enabled = fight_->isSpecialReady();
    // special() answers `SUPER` until `SUPER2` is earned, so there is a sign to show, greyed, even
    // when neither is ready.
    img_hissatu->sprite = MyWork::loadRSprites(SIGN_PICTURES).at(static_cast<std::size_t>(fight_->special()));
    auto& blink = img_hissatu->node().get<UIImageEffectBlinkColor>();
    blink.enabled = fight_->special() == Te::SUPER2;
    img_hissatu->color = fight_->isSpecialReady() ? Color{} : SPECIAL_UNEARNED;
    topbar->addTurn();
}

void MiniBattle::showPower() {
    const std::string factor = fmt::format("{}", fight_->bravePower);
    text_hpbar_bravepower->setText(Phrase{"力x" + factor, "Power x" + factor});
}

void MiniBattle::showBraveHp() {
    text_hpbar_bravehp->setText(fmt::format("HP {}/{}", gauge_brave->now, gauge_brave->max));
}

void MiniBattle::buttonCommand(Command x) {
    if (!takesCommand() || (x == Command::SPECIAL && !fight_->isSpecialReady())) return;
    gd.seOK();
    // The plain commands share their numbers with `Te`: signButton casts one way and this line
    // casts back.
    braveCommand = x == Command::ESCAPE ? Te::ESCAPE : x == Command::SPECIAL ? fight_->special() : static_cast<Te>(x);
    ani_command->setFlag("close", true);
    changeScene(Scene::BATTLETASK);
}

void MiniBattle::battletaskInit() {
    textw->reset();
    textw->tapOff();
    list_bd.clear();
    list_bd.append(fight_->battletaskMake(braveCommand));
}

void MiniBattle::battletaskBattle(float dt) {
    reading_.tick(dt);
    // The timer is wound back to 0.6 while the window still has text to get through, so it runs
    // down only after the last line.
    if (!textw->isEnd()) reading_.set(READING_SECONDS);
    list_bd.play(dt, [this](const BattleData& step) { play(step); });
}

void MiniBattle::play(const BattleData& step) {
    if (step.nextScene != Scene::NONE) {
        // The steps run ahead of the message window, and the next scene would wipe the lines before they are read.
        return list_bd.waitUntil([this, next = step.nextScene] {
            const bool moves_on = reading_.isEnd() || world().input.pointerPressed;
            if (moves_on) changeScene(next);
            return moves_on;
        });
    }
    if (step.textTapOff) textw->tapOff();
    if (step.textTapOn) textw->tapOn();
    if (!step.text.empty()) textw->addText(step.text);
    if (step.damage > 0 || step.recover > 0) playHpChange(step);
    playEffect(step);
    if (step.enemyDieEf || step.enemyDieEf2) {
        ani_enemy->setFlag(step.enemyDieEf2 ? "dead2" : "dead", true);
        se(TowerSe::KILL);
    }
    if (step.owner != Target::NONE) playSign(step);
    holdAfter(step);
}

// With taps on, a line waits for the window to end and step.wait is not used. With taps off,
// step.wait rules, and a press can cut it short if the step has `waitTapOK`. play applies the
// step's own tap switches first, so they already count here.
void MiniBattle::holdAfter(const BattleData& step) {
    if (!step.text.empty() && !textw->isTapOff()) {
        list_bd.waitUntil([this] {
            if (textw->isEnd()) gd.seSelect();
            return textw->isEnd();
        });
    } else if (step.waitTapOK) {
        setWait(step.wait);
        list_bd.waitUntil([this] { return isWaitEnd() || world().input.pointerPressed; });
    } else {
        list_bd.wait(step.wait);
    }
}

// The gauge moves by recover minus damage, so a blow of 30 adds -30. A healing step returns before
// the blink and the damage number.
void MiniBattle::playHpChange(const BattleData& step) {
    const bool to_hero = step.target == Target::BRAVE;
    const Vec2 at = anchorOf(step.target).position;
    (to_hero ? gauge_brave : gauge_enemy)->addNum(step.recover - step.damage);
    showBraveHp();
    if (step.recover > 0) {
        showHitEffect(HitEffect::RECOVER, *ob_particleLayer, at);
        showBattleLabel(BattleLabel::RECOVER, *ob_particleLayer, at, step.recover);
        return;
    }
    (to_hero ? ani_brave : ani_enemy)->trigger("blink");
    showBattleLabel(BattleLabel::DAMAGE, *ob_particleLayer, at, step.damage);
    ani_brave->setFlag("dead", gauge_brave->now == 0);
}

void MiniBattle::playEffect(const BattleData& step) {
    Node& layer = *ob_particleLayer;
    if (step.seID != TowerSe::NONE) se(step.seID);
    if (step.seID == TowerSe::CRITICAL) {
        // Only the hero rolls criticals, so the word goes over the monster, raised by 38 to clear
        // the damage number that a later step puts at the same anchor.
        showBattleLabel(BattleLabel::CRITICAL, layer, ob_targetEnemy->position + WORD_OFFSET);
    } else if (step.seID == TowerSe::MISS) {
        showBattleLabel(BattleLabel::MISS, layer, ob_targetBrave->position);
    }

    if (step.effect == Effect::NONE) return;
    const EffectShow show = showOf(step.effect);
    for (const Target side : {Target::BRAVE, Target::ENEMY}) {
        if (step.target == side || step.target == Target::ALL) {
            showHitEffect(show.particles, layer, anchorOf(side).position);
        }
    }
    // Outside the loop, so a clash that hits both sides sounds once.
    se(show.sound);
}

void MiniBattle::playSign(const BattleData& step) {
    Ref<EfTe>& sign = step.owner == Target::BRAVE ? tePlayer : teEnemy;
    // A step whose sign is `ESCAPE` makes nothing new; its outcome flags go to the sign that
    // already stands for that side.
    if (step.te != Te::ESCAPE) {
        // A quick player can get here while the last winner is still being shown off.
        if (sign) sign->node().destroy();
        Node& made = world().instantiate(SIGN_TEMPLATE, *ob_particleLayer);
        const Node& anchor = anchorOf(step.owner);
        made.position = anchor.position + anchor.child("sign").position;
        sign = made.get<EfTe>();
        sign->init(step.te);
    }
    if (step.teWin) sign->win();
    if (step.teLose) sign->lose();
    if (step.teDraw) sign->draw();
}

}  // namespace quib
