/*
 * Adds ready-made movements to a node, each on an `Animator` of its own, so that several can run
 * on one node. `once` and `forever` set how a state ends or repeats, and the public functions add
 * tracks to it. Key times are fractions of the state's duration. `sparkle` works with particles on
 * a child node instead.
 */
#include "foundation/ui/motion.h"

#include "engine/animator.h"
#include "engine/particles.h"
#include "engine/world.h"
#include "foundation/effects/particle_effects.h"

namespace quib::ui {
namespace {

/// A state that plays once on an animator of its own, which then goes.
AnimationState& once(Node& node, const char* name, float seconds) {
    auto& animator = node.add<Animator>();
    // The callback removes only this animator, so other movements on the node go on.
    return animator.state(name, seconds).onEnd([&animator] { animator.removeComponent(); });
}

/// A looping state that starts at a random moment.
AnimationState& forever(Node& node, const char* name, float seconds) {
    auto& animator = node.add<Animator>();
    // Without this, nodes made together would all move in step.
    animator.setNormalizedTime(world().decorRandom.real(0, 1));
    return animator.state(name, seconds).loop();
}

}  // namespace

void popIn(Node& node) {
    // With 0.2 s in all, the overshoot to 1.04 comes at 0.13 s.
    once(node, "pop", 0.2f).track(node, Channel::SCALE, {{0, 0.6f}, {0.65f, 1.04f}, {1, 1}});
}

void fadeIn(Node& node, float seconds) {
    once(node, "fade", seconds).track(node, Channel::ALPHA, {{0, 0.2f}, {1, 1}});
}

void breathe(Node& node) {
    // The first and last keys of a loop are equal, or it would jump at each turn. Here the width
    // shrinks slightly as the height grows, both at their extreme after 1.1 s.
    forever(node, "breathe", 2.2f)
        .track(node, Channel::SCALE_X, {{0, 1}, {0.5f, 0.99f}, {1, 1}})
        .track(node, Channel::SCALE_Y, {{0, 1}, {0.5f, 1.025f}, {1, 1}});
}

void bob(Node& node, float height, float seconds) {
    forever(node, "bob", seconds).track(node, Channel::Y, {{0, -height}, {0.5f, height}, {1, -height}});
}

void pulse(Node& node, float amount, float seconds) {
    forever(node, "pulse", seconds).track(node, Channel::SCALE, {{0, 1}, {0.5f, 1 + amount}, {1, 1}});
}

void sparkle(Node& parent, Vec2 at, Color color, float reach) {
    // A child of its own, because the auto-destroy component must take away the burst and not the
    // caller's node.
    Node& burst = parent.addChild("sparkle", at);
    // Everything scales with `reach`: at 110, stars start at 132 to 396 units a second and measure
    // about 18 to 37.
    burst.add<Particles>(ParticleStyle{.sprite = world().resources.sprite("ui/fx/star"),
                                       .burst = 14,
                                       .life = {0.4f, 0.75f},
                                       .speed = {reach * 1.2f, reach * 3.6f},
                                       .drag = 0.96f,
                                       .gravity = {0, -reach},
                                       .size = {reach * 0.16f, reach * 0.34f},
                                       .endScale = 0.4f,
                                       .spin = {-200, 200},
                                       .startColor = color,
                                       .endColor = color.withAlpha(0)});
    burst.add<MyParticleAutoDestroy>();
}

}  // namespace quib::ui
