/*
 * Composes particle styles for hit effects and plays them as a stack. The builders only return
 * `ParticleStyle` values, all of them through `tinted`, so a caller can still adjust a layer
 * before `addLayers` turns the list into nodes.
 */
#include "foundation/ui/fx.h"

#include "engine/world.h"
#include "foundation/effects/particle_effects.h"

namespace quib::fx {

ParticleStyle tinted(const char* sprite, Color color, ParticleStyle style) {
    // These three fields overwrite whatever the given style holds; the rest passes through. The
    // end colour keeps the hue and loses only its alpha.
    style.sprite = world().resources.sprite(sprite);
    style.startColor = color;
    style.endColor = color.withAlpha(0);
    return style;
}

ParticleStyle flash(const char* sprite, Color color, float size, float growth, float delay) {
    // Equal ends of a range leave nothing to chance: the picture lives 0.3 s and starts at exactly
    // `size`.
    return tinted(sprite, color,
                  {.delay = delay, .burst = 1, .life = {0.3f, 0.3f}, .size = {size, size}, .endScale = growth});
}

ParticleStyle stroke(Color color, float size, float degrees, float delay) {
    ParticleStyle style = flash("ui/fx/slash", color, size, 1.4f, delay);
    style.rotation = {degrees, degrees};
    return style;
}

ParticleStyle sparks(Color color, int count, float speed, float delay) {
    return tinted("ui/fx/streak", color,
                  {.delay = delay,
                   .burst = count,
                   .life = {0.25f, 0.5f},
                   .radius = {8, 24},
                   .speed = {speed / 2, speed},
                   .drag = 0.97f,
                   .size = {26, 54},
                   .endScale = 0.3f,
                   .facesDirection = true});
}

ParticleStyle rising(const char* sprite, Color color, float width, float size, float rate, float duration) {
    // Speed scales with size, so large and small pictures rise in proportion: a size of 40 gives
    // 64 to 144 units a second. Four appear at once, and `rate` adds more during `duration`.
    return tinted(sprite, color,
                  {.burst = 4,
                   .rate = rate,
                   .duration = duration,
                   .life = {0.35f, 0.6f},
                   .area = {width, width * 0.6f},
                   .radius = {-24, -24},
                   .direction = {84, 96},
                   .speed = {size * 1.6f, size * 3.6f},
                   .size = {size * 0.6f, size},
                   .endScale = 0.45f});
}

void addLayers(Node& root, const Layers& layers) {
    // The first layer is the root's own, which outlives those of its children.
    for (const ParticleStyle& style : layers) {
        // Compares addresses, so the loop must go by reference; a copy would never match. An empty
        // list adds nothing to `root`, not even the component that destroys it.
        Node& layer = &style == &layers.front() ? root : root.addChild("layer");
        layer.add<Particles>(style);
        layer.add<MyParticleAutoDestroy>();
    }
}

}  // namespace quib::fx
