#include "foundation/effects/particle_effects.h"

namespace quib {

void MyParticleAutoDestroy::start() {
    if (!particle) particle = node().get<Particles>();
}

void MyParticleAutoDestroy::update(float /*dt*/) {
    constexpr int FRAMES_BETWEEN_CHECKS = 30;
    if (++frames_ < FRAMES_BETWEEN_CHECKS) return;
    frames_ = 0;
    const bool playing = particle && particle->isPlaying();
    if (!playing && node().children().empty()) node().destroy();
}

void MyParticleScale::ScaleParticle(Particles& particles, float factor) {
    for (Spread* spread : {&particles.style.size, &particles.style.speed, &particles.style.rotation}) {
        *spread = {spread->low * factor, spread->high * factor};
    }
}

void MyParticleScale::start() {
    const Node& measure = parent ? *parent : node();
    ScaleParticle(node().get<Particles>(), scale != 1 ? scale : measure.scale.x);
}

}  // namespace quib
