/*
 * Runs the timed parts of hit effects: the flurry and the blade count down their wait, step
 * through their interval counters and at the end destroy their own node, while the sound plays
 * once at the start.
 */
#include "battle/view/effect_parts.h"

#include "engine/world.h"
#include "state/game_data.h"

namespace quib::Battle {

void ParticleDageki::update(float dt) {
    if ((wait -= dt) > 0 || (countTime += dt) < time) return;
    countTime = 0;
    if (++countNum > num) {
        if (!lastParticle || !lastParticle->isPlaying()) node().destroy();
        return;
    }
    Random& random = world().decorRandom;
    const Vec2 direction = heading(random.real(0, 360));
    Node& copy = node().instantiate(ob_base, "copy");
    // The square root spreads the copies evenly over the disc; a plain random radius would crowd
    // them near the middle.
    copy.position = direction * (radius * std::sqrt(random.real(0, 1)));
    lastParticle = copy.get<Particles>();
}

void ParticleSword::update(float dt) {
    if ((wait -= dt) > 0) return;
    const auto slides = static_cast<float>(slice_num);
    if ((timeC_num += dt) >= time / slides) {
        timeC_num = 0;
        node().position = base_pos;
    }
    node().position -= heading(node().rotation) * (speed * dt * slides);
    if ((timeC += dt) >= time) node().destroy();
}

void ParticleSe::start() {
    GameData::find().se((path_minibattle ? "minibattle/" : "") + path);
}

}  // namespace quib::Battle
