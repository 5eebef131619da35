/*
 * Puts decorations on a layer: particle effects, some with a sound, and nodes with a one-time
 * animation that removes them at its end. The celebration is the exception: its glow, falling
 * stars and headline are given no end here and stay for as long as the layer keeps them.
 */
#include "battle/view/flourishes.h"

#include "battle/view/effect_parts.h"
#include "engine/animator.h"
#include "foundation/ui/fx.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/motion.h"

namespace quib::Battle::flourish {
namespace {

using namespace fx;

/// A state that destroys its node when it has played.
AnimationState& playOnce(Node& node, float seconds) {
    // Returns the state so that the caller can add tracks to it. The callback may hold the node by
    // reference, since the animator belongs to that node and goes with it.
    return node.add<Animator>().state("play", seconds).onEnd([&node] { node.destroy(); });
}

Node& effect(Node& layer, Vec2 at, const Layers& layers) {
    Node& root = layer.addChild("flourish", at);
    addLayers(root, layers);
    return root;
}

}  // namespace

void number(Node& layer, Vec2 at, int amount, Color color) {
    constexpr float FONT = 48;
    const std::string digits = std::to_string(amount);
    // Digits are taken as half the font size wide, with one more for the margins: three digits
    // need 24 * 4 = 96, so their middle stays 48 or more from either edge. A minus sign counts as
    // a digit.
    const float reach = (CANVAS_SIZE.x - FONT / 2 * static_cast<float>(digits.size() + 1)) / 2;
    at.x = std::clamp(at.x, -reach, reach);
    Text& text = ui::text(layer, {.at = at, .font = FONT, .color = color, .outlined = true, .wrap = false});
    text.setText(digits);
    // Key times are shares of the 0.9 seconds: the number has jumped up after 0.18 and starts to
    // fade at 0.63.
    playOnce(text.node(), 0.9f)
        .track(text.node(), Channel::Y, {{0, 0}, {0.2f, 62}, {0.35f, 40}, {1, 52}})
        .track(text.node(), Channel::ALPHA, {{0.7f, 1}, {1, 0}});
}

void healing(Node& layer, Vec2 at, Color color) {
    // `effect` returns the root so that the sound can be added to it. The sound's folder is chosen
    // when it starts, so the flag can still be changed after adding it.
    effect(layer, at,
           {flash("ui/fx/glow", color, 150, 1.6f), rising("ui/fx/plus", color, 90, 34, 24, 0.5f),
            rising("ui/fx/star", ui::WHITE, 100, 24, 18, 0.5f)})
        .add<ParticleSe>("dan_se_recover")
        .path_minibattle = false;
}

void boost(Node& layer, Vec2 at) {
    effect(layer, at,
           {flash("ui/fx/ring", ui::GOLD, 260, 0.1f), flash("ui/fx/ring", ui::RED, 260, 0.1f, 0.15f),
            rising("img/MiniBattleEffect/up", ui::WHITE, 130, 48, 18, 0.6f)})
        .add<ParticleSe>("up")
        .path_minibattle = false;
}

void smoke(Node& layer, Vec2 at) {
    effect(layer, at,
           {tinted("ui/fx/smoke", ui::WHITE,
                   {.burst = 12,
                    .life = {0.35f, 0.6f},
                    .radius = {10, 36},
                    .speed = {90, 220},
                    .drag = 0.95f,
                    .size = {50, 84},
                    .endScale = 0.5f}),
            flash("ui/fx/ring", ui::WHITE, 70, 3.2f)});
}

void shockwave(Node& layer, Vec2 at, Color color) {
    effect(layer, at,
           {flash("ui/fx/glow", color, 400, 2.5f), flash("ui/fx/ring", color, 140, 7),
            flash("ui/fx/ring", ui::WHITE, 120, 7, 0.15f), flash("ui/fx/ring", color, 140, 7, 0.3f),
            sparks(color, 30, 1500)})
        .add<ParticleSe>("roar");
}

void glare(Node& layer) {
    Node& sheet = ui::fill(layer, {{}, CANVAS_SIZE}, ui::WHITE);
    playOnce(sheet, 0.25f).track(sheet, Channel::ALPHA, {{0, 0.55f}, {1, 0}});
}

void celebration(Node& layer) {
    Node& halo = ui::picture(layer, "ui/fx/glow", {{0, 100}, {760, 760}}).node();
    halo.get<Image>().color = ui::GOLD;
    ui::pulse(halo, 0.15f, 1.6f);
    for (const Color color : {ui::GOLD, ui::WHITE, ui::SP, ui::WARNING}) {
        const ParticleStyle fountain{.burst = 16,
                                     .life = {0.9f, 1.6f},
                                     .speed = {200, 900},
                                     .drag = 0.92f,
                                     .gravity = {0, -260},
                                     .size = {26, 58},
                                     .spin = {-240, 240}};
        // Sent within 15 degrees of straight down. Unlike the single burst of the fountain it goes
        // on, with 16 stars a second over the four colours.
        const ParticleStyle rain{.rate = 4,
                                 .life = {2.5f, 4},
                                 .area = {CANVAS_SIZE.x, 0},
                                 .direction = {255, 285},
                                 .speed = {110, 190},
                                 .size = {20, 40},
                                 .spin = {-160, 160}};
        effect(layer, {0, 100}, {tinted("ui/fx/star", color, fountain)});
        effect(layer, {0, ui::PAGE_TOP + 20}, {tinted("ui/fx/star", color, rain)});
    }
    const ui::TextStyle headline{.at = {0, 100}, .font = 112, .color = ui::GOLD, .outlined = true, .wrap = false};
    Node& word = ui::label(layer, {"勝利！", "Victory!"}, headline).node();
    ui::popIn(word);
    ui::bob(word, 6, 1.6f);
}

}  // namespace quib::Battle::flourish
