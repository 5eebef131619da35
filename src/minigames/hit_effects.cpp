/*
 * Makes the short effects and floating labels of a fight. `addHitEffectTemplates` registers a
 * builder for each effect under its prefab path, and `showHitEffect` later instantiates that path,
 * so registration must come first. Labels need no registration: `showBattleLabel` builds them
 * directly in a new child node. `layersOf` and `lookOf` hold the looks, apart from the code that
 * places them.
 */
#include "minigames/hit_effects.h"

#include "engine/animator.h"
#include "engine/world.h"
#include "foundation/ui/fx.h"
#include "foundation/ui/kit.h"

namespace quib {
namespace {

using namespace fx;

constexpr Color SPARK = Color::hex(0xffe95c);
constexpr Color EMBER = Color::hex(0xff7a33);
constexpr Color AZURE = Color::hex(0x5cc8ff);

/// Two crossed strokes that leave a pillar of flame.
Layers burningSword(const char* flame, Color color, float size) {
    return {flash("ui/fx/glow", color, size, 2),
            rising(flame, ui::WHITE, size * 0.6f, size * 0.3f, 70, 0.6f),
            stroke(color, size * 1.15f, 45),
            stroke(ui::WHITE, size, 45),
            stroke(color, size * 1.15f, -45, 0.12f),
            stroke(ui::WHITE, size, -45, 0.12f),
            flash("ui/fx/ring", color, size * 0.4f, 4, 0.15f),
            sparks(ui::WHITE, 20, 700, 0.15f)};
}

Layers layersOf(HitEffect effect) {
    switch (effect) {
        case HitEffect::SWORD:
            return {stroke(AZURE, 170, 45), stroke(ui::WHITE, 150, 45), sparks(SPARK, 10, 420, 0.05f)};
        case HitEffect::DAGEKI:
            return {flash("ui/fx/impact", ui::GOLD, 110, 1.6f), flash("ui/fx/impact", ui::WHITE, 64, 1.7f),
                    flash("ui/fx/ring", ui::WHITE, 60, 3.4f), sparks(SPARK, 8, 460)};
        case HitEffect::FIRE:
            return {flash("ui/fx/glow", EMBER, 170, 1.7f), rising("ui/fx/flame", ui::WHITE, 110, 56, 60, 0.4f),
                    sparks(EMBER, 8, 340)};
        case HitEffect::HISSATU: return burningSword("ui/fx/flame", EMBER, 200);
        case HitEffect::HISSATU2: return burningSword("img/MiniBattleEffect/blue_flame", AZURE, 210);
        case HitEffect::HIBANA:
            return {flash("ui/fx/star", ui::WHITE, 80, 1.8f), sparks(SPARK, 14, 440), sparks(EMBER, 8, 300, 0.06f)};
        case HitEffect::RECOVER:
            return {flash("ui/fx/glow", ui::HP, 130, 1.6f), rising("ui/fx/plus", ui::HP, 90, 28, 22, 0.5f),
                    rising("ui/fx/star", ui::WHITE, 100, 22, 18, 0.5f)};
        case HitEffect::UP:
            return {flash("ui/fx/ring", ui::GOLD, 60, 2.8f),
                    rising("img/MiniBattleEffect/up", ui::WHITE, 90, 40, 14, 0.5f),
                    rising("ui/fx/star", SPARK, 100, 24, 18, 0.5f)};
    }
    // Reached only by a value that is not in the enum, which then gets no layers.
    return {};
}

// `showHitEffect` uses the effect's value as an index here, so the entries must stay in the order
// of the enum. An entry out of place would show the wrong effect without any error.
constexpr std::pair<HitEffect, const char*> TEMPLATES[]{
    {HitEffect::SWORD, "Prefabs/MiniBattleEffect/Particle_sword"},
    {HitEffect::DAGEKI, "Prefabs/MiniBattleEffect/Particle_dageki"},
    {HitEffect::FIRE, "Prefabs/MiniBattleEffect/Particle_fire"},
    {HitEffect::HISSATU, "Prefabs/MiniBattleEffect/Particle_hissatu"},
    {HitEffect::HISSATU2, "Prefabs/MiniBattleEffect/Particle_hissatu2"},
    {HitEffect::HIBANA, "Prefabs/MiniBattleEffect/Particle_hibana"},
    {HitEffect::RECOVER, "Prefabs/MiniCardEffect/Particle_recover"},
    {HitEffect::UP, "Prefabs/MiniCardEffect/Particle_up"},
};

// Only the effects drawn with strokes are shifted; the others stay centred on their point.
Vec2 offsetOf(HitEffect effect) {
    const bool is_stroke = effect == HitEffect::SWORD || effect == HitEffect::HISSATU || effect == HitEffect::HISSATU2;
    return is_stroke ? STROKE_OFFSET : Vec2{};
}

void buildHitEffect(Node& root, HitEffect effect) {
    // Takes back the shift that `showHitEffect` adds to the position. The drawing thus stays
    // centred on `at`, while the node itself sits at `at` plus the offset.
    root.pose.offset = Vec2{} - offsetOf(effect);
    addLayers(root, layersOf(effect));
}

// An empty `wording` means that the label shows a number instead.
struct LabelLook {
    Phrase wording;
    Color color;
    float font;
};

LabelLook lookOf(BattleLabel label) {
    switch (label) {
        case BattleLabel::DAMAGE: return {{}, ui::WHITE, 34};
        case BattleLabel::RECOVER: return {{}, ui::HP, 34};
        case BattleLabel::CRITICAL: return {{"クリティカル！", "Critical!"}, SPARK, 26};
        case BattleLabel::GUARD: return {{"ガード", "Guard"}, AZURE, 26};
        case BattleLabel::MISS: return {{"ミス", "Miss"}, ui::QUIET, 26};
        case BattleLabel::HISSATU: return {{"必殺！", "Special!"}, ui::WARNING, 32};
    }
    return {};
}

}  // namespace

void addHitEffectTemplates(Resources& resources) {
    for (const auto& entry : TEMPLATES) {
        // The effect is copied into the builder, which runs long after this loop has ended.
        resources.addPrefab(entry.second, [effect = entry.first](Node& root) { buildHitEffect(root, effect); });
    }
}

Node& showHitEffect(HitEffect effect, Node& parent, Vec2 at) {
    Node& made = world().instantiate(TEMPLATES[static_cast<int>(effect)].second, parent);
    made.position = at + offsetOf(effect);
    return made;
}

// The label destroys its root when the animation ends, so neither the root nor the returned text
// may be used after that.
Text& buildBattleLabel(Node& root, BattleLabel label) {
    const LabelLook look = lookOf(label);
    Text& text = ui::text(root, {.font = look.font, .color = look.color, .outlined = true, .wrap = false});
    text.setText(look.wording);
    root.add<Animator>()
        .state("float", 0.9f)
        .hold()
        .track(root, Channel::Y, {{0, 0}, {0.2f, 30}, {0.35f, 22}, {1, 40}})
        .track(root, Channel::ALPHA, {{0.7f, 1}, {1, 0}})
        .onEnd([&root] { root.destroy(); });
    return text;
}

Node& showBattleLabel(BattleLabel label, Node& parent, Vec2 at, int number) {
    Node& made = parent.addChild("label", at);
    Text& text = buildBattleLabel(made, label);
    // Only `DAMAGE` and `RECOVER` come without wording and show `number`, zero included; the other
    // labels ignore it.
    if (text.text().empty()) text.setText(std::to_string(number));
    return made;
}

}  // namespace quib
