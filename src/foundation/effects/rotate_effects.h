#pragma once

#include <array>

#include "engine/node.h"

// Effects on a node's angles: its tilt about x and y, and its rotation about z. Speeds are degrees a second.

namespace quib {

/// What the turning effects have in common: the chosen axes, and the angles that the node started with.
class RotationEffect : public Component {
public:
    using Component::Component;

    bool x = false;
    bool y = true;
    bool z = false;

    void start() override { base_ = angles(); }

protected:
    /// Degrees about x, y and z.
    using Angles = std::array<float, 3>;

    Angles angles() const { return {node().tilt.x, node().tilt.y, node().rotation}; }
    const Angles& base() const { return base_; }
    /// `from`, turned by that much about each chosen axis.
    Angles turned(Angles from, float degrees) const;
    /// The node gets them from 0 up to 360.
    void setAngles(const Angles& degrees);
    /// Turns the node the short way round by at most `step`; true when it has arrived.
    bool turnTowards(const Angles& target, float step);

private:
    Angles base_{};
};

/// Spins its node.
class GOEffectRotate : public RotationEffect {
public:
    using RotationEffect::RotationEffect;

    float speed = 30;
    bool rotateReverse = false;

    /// Turns back to the first angles, and rests there.
    void stop() { phase_ = Phase::RETURNING; }
    void restart() { phase_ = Phase::SPINNING; }

    void update(float dt) override;

private:
    enum class Phase { SPINNING, RETURNING, RESTING };

    Phase phase_ = Phase::SPINNING;
};

/// Rocks its node to and fro.
class GOEffectRotateRe : public RotationEffect {
public:
    using RotationEffect::RotationEffect;

    float speed = 1;
    /// Gives each swing a speed of its own, up to `speedRandomPer` times slower or faster.
    bool speedRandom = false;
    float speedRandomPer = 5;
    /// From one end of the swing to the other.
    float range = 20;

    /// Heads for the other end.
    void makeTarget();

    void start() override;
    void update(float dt) override;

private:
    Angles target_{};
    float swing_speed_ = 0;
    float dir_ = 1;
};

}  // namespace quib
