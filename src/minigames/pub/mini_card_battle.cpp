/*
 * Plays a fight that is already settled: `PubBattle::makeBattle` works out the whole list of steps
 * in one go, and `taskBattle` then feeds them to `showStep`. A step is applied to `match_` first
 * and drawn afterwards, so the HP on screen follows the text instead of jumping to the result. The
 * last step carries `nextScene` and leads out of the fight.
 */
#include "minigames/hit_effects.h"
#include "minigames/pub/mini_card.h"
#include "minigames/pub/pub_battle.h"

namespace quib {
namespace {

/// The word that jumps up with a sound.
std::optional<BattleLabel> labelOf(std::optional<PubSe> sound) {
    if (sound == PubSe::CRITICAL) return BattleLabel::CRITICAL;
    if (sound == PubSe::HISSATU) return BattleLabel::HISSATU;
    if (sound == PubSe::GUARD) return BattleLabel::GUARD;
    if (sound == PubSe::MISS) return BattleLabel::MISS;
    return std::nullopt;
}

// Zero shows nothing, so a step that only carries text or a sound raises no number.
void showNumbers(const PubBattleStep& step, Node& parent, Vec2 at) {
    if (step.damage > 0) showBattleLabel(BattleLabel::DAMAGE, parent, at, step.damage);
    if (step.recover > 0) showBattleLabel(BattleLabel::RECOVER, parent, at, step.recover);
}

}  // namespace

void MiniCard::makeBattle() {
    list_bd.clear();
    list_bd.append(PubBattle::makeBattle(*match_, world().random));
    // Holds the steps back until the running wait is over, and announces the phase in the same
    // call that releases them.
    list_bd.waitUntil([this] {
        if (isWaitEnd()) guide->announce(PubGuide::Phase::BATTLE);
        return isWaitEnd();
    });
    // Has to follow `PubBattle::makeBattle`, which calls `upSameCard` on the match; the HP is
    // still the old one here.
    upCards();
}

void MiniCard::taskBattle(float dt) {
    list_bd.play(dt, [this](const BattleData& step) { showStep(step); });
}

void MiniCard::showStep(const BattleData& step) {
    // A scene change ends the step at once: nothing else in it is applied or shown.
    if (step.nextScene != Scene::NONE) return changeScene(step.nextScene);
    if (step.wait > 0) list_bd.wait(step.wait);
    if (!step.text.empty()) {
        textw->addText(step.text);
        list_bd.waitUntil([this] { return takeTap(); });
    }
    if (step.seID) se(*step.seID);

    // Must come before the drawing below, which reads the new HP from `match_`.
    match_->apply(step);
    const Player side = step.side();
    showEffect(step.effect, side);
    if (step.isOnCard() && table_card[side]) showOnCard(step, *table_card[side]);
    if (step.isOnMaster()) {
        upMaster(side);
        if (step.damage > 0) ani_masterIcon[side]->trigger("blink");
        showNumbers(step, text_hp[side]->node(), {0, -30});
    }
}

void MiniCard::showOnCard(const BattleData& step, MiniCardCardCtr& card) {
    card.up(*match_->table_card[step.side()]);
    if (step.damage > 0) card.efDamage();
    if (step.ef_dead) card.efDead();
    if (step.ef_attack) card.efJump();

    Node& anchor = *ob_pos_particle[step.side()];
    showNumbers(step, anchor, {0, -24});
    if (const auto label = labelOf(step.seID)) showBattleLabel(*label, anchor, {0, 24});
}

void MiniCard::showEffect(BattleData::Effect effect, Player side) {
    const auto show = [&](HitEffect particles, PubSe sound) {
        showHitEffect(particles, *ob_pos_particle[side]);
        se(sound);
    };
    switch (effect) {
        case BattleData::Effect::SWORD: return show(HitEffect::SWORD, PubSe::SWORD);
        // Shares the sword's sound, because the special attack's own sound came with the text step
        // before it.
        case BattleData::Effect::HISSATU: return show(HitEffect::HISSATU2, PubSe::SWORD);
        case BattleData::Effect::UP: return show(HitEffect::UP, PubSe::UP);
        case BattleData::Effect::RECOVER: return show(HitEffect::RECOVER, PubSe::RECOVER);
        case BattleData::Effect::NONE: return;
    }
}

}  // namespace quib
