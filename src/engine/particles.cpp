/*
 * Moves, retires, emits and draws the particles of one effect. An update handles the living
 * particles first and emits afterwards, so a newborn keeps its birthplace and an age of 0 until
 * the next update. Ending the emission leaves the living ones to run out.
 */
#include "engine/particles.h"

#include <utility>

#include "engine/world.h"

namespace quib {

void Particles::play() {
    time_ = owed_ = 0;
    burst_done_ = false;
    emitting_ = true;
}

void Particles::update(float dt) {
    // The power makes drag independent of the frame rate: at a drag of 0.5, two half-second steps
    // keep 0.707 * 0.707 = 0.5 of the speed, just as one whole second does. The cap keeps the base
    // from going negative, which would give NaN.
    const float kept = style.drag > 0 ? std::pow(1 - std::min(style.drag, 1.0f), dt) : 1;
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * kept + style.gravity * dt;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
        particle.age += dt;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_) emitDue(dt);
}

void Particles::emitDue(float dt) {
    time_ += dt;
    if (time_ < style.delay) return;
    owed_ += style.rate * dt;
    if (!std::exchange(burst_done_, true)) owed_ += static_cast<float>(style.burst);
    // The fraction left over is carried to the next update: a rate of 90 at 60 updates a second
    // owes 1.5 each time, so one and two particles come in turn.
    for (; owed_ >= 1; --owed_) emit();
    // With no rate, nothing can fall due after the burst, so the effect ends its own emission.
    if (style.rate <= 0 || (style.duration > 0 && time_ >= style.delay + style.duration)) stop();
}

void Particles::emit() {
    Random& random = world().decorRandom;
    const auto draw = [&](Spread spread) { return random.real(spread.low, spread.high); };
    const float direction = draw(style.direction);
    const Vec2 birthplace = style.area * Vec2{random.real(-0.5f, 0.5f), random.real(-0.5f, 0.5f)};
    // Braces evaluate in order, so the sequence of random draws is fixed; moving a field changes
    // what a seed produces. The least life keeps `draw` from dividing by zero.
    particles_.push_back({.position = birthplace + heading(direction) * draw(style.radius),
                          .velocity = heading(direction) * draw(style.speed),
                          .size = draw(style.size),
                          .rotation = draw(style.rotation) + (style.facesDirection ? direction : 0),
                          .spin = draw(style.spin),
                          .life = std::max(draw(style.life), 0.001f)});
}

void Particles::draw(Painter& painter, const DrawState& state) {
    if (!style.sprite) return;
    // One unit wide, so that scaling by the particle's size sets its width: a 64 by 32 sprite
    // gives 1 by 0.5.
    const Rect shape = Rect::around({}, style.sprite.size() / style.sprite.size().x);
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const float size = particle.size * mix(1.0f, style.endScale, t);
        // Squared, so that a particle keeps its colour for most of its life and goes quickly.
        const Color color = mix(style.startColor, style.endColor, t * t) * state.tint;
        painter.quad(state.transform * Affine::placing(particle.position, {size, size}, particle.rotation),
                     {.sprite = style.sprite, .rect = shape, .color = color, .blend = style.blend});
    }
}

}  // namespace quib
