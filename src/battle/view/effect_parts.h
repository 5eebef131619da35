#pragma once

#include <string>

#include "engine/particles.h"

// The components that the battle's hit effects are put together with. Times are in seconds.

namespace quib::Battle {

/// Sets off copies of a particle effect at random points, one after another, and goes when the last has finished.
class ParticleDageki : public Component {
public:
    using Component::Component;

    float radius = 40;
    /// Between two copies.
    float time = 0.1f;
    int num = 5;
    float wait = 0.2f;
    /// Its root has the `Particles`.
    Prefab ob_base;

    void start() override { countTime = time; }
    void update(float dt) override;

private:
    float countTime = 0;
    int countNum = 0;
    Ref<Particles> lastParticle;
};

/// Slides its node backwards along its own x axis, as a blade is drawn through, and then destroys it.
class ParticleSword : public Component {
public:
    using Component::Component;

    float wait = 0.2f;
    /// Units a second, for each slide.
    float speed = 10;
    /// After the wait.
    float time = 1;
    int slice_num = 1;

    void start() override { base_pos = node().position; }
    void update(float dt) override;

private:
    Vec2 base_pos;
    float timeC = 0;
    float timeC_num = 0;
};

/// Plays a sound when its node first shows.
class ParticleSe : public Component {
public:
    ParticleSe(Node& node, std::string name) : Component(node), path(std::move(name)) {}

    /// The name is under "sound/se/minibattle/" rather than "sound/se/".
    bool path_minibattle = true;
    std::string path;

    void start() override;
};

}  // namespace quib::Battle
