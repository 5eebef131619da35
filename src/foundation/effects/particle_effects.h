#pragma once

#include "engine/particles.h"

namespace quib {

/// Destroys its node once a particle effect has finished and the node has no children left.
class MyParticleAutoDestroy : public Component {
public:
    using Component::Component;

    /// The node's own when not set.
    Ref<Particles> particle;

    void start() override;
    void update(float dt) override;

private:
    int frames_ = 0;
};

/// Scales its node's particle effect once, when it starts.
class MyParticleScale : public Component {
public:
    using Component::Component;

    /// Left at 1, the factor is the x scale of `parent` or, when that is not set, of the node itself.
    float scale = 1;
    Ref<Node> parent;

    /// Multiplies the size, speed and rotation that particles are born with.
    static void ScaleParticle(Particles& particles, float factor);

    void start() override;
};

}  // namespace quib
