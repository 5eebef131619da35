#include "foundation/effects/rotate_effects.h"

#include "foundation/my_work.h"

namespace quib {
namespace {

constexpr float FULL_TURN = 360;

float wrapped(float degrees) {
    return degrees - FULL_TURN * std::floor(degrees / FULL_TURN);
}

}  // namespace

RotationEffect::Angles RotationEffect::turned(Angles from, float degrees) const {
    if (x) from[0] += degrees;
    if (y) from[1] += degrees;
    if (z) from[2] += degrees;
    return from;
}

void RotationEffect::setAngles(const Angles& degrees) {
    node().tilt = {wrapped(degrees[0]), wrapped(degrees[1])};
    node().rotation = wrapped(degrees[2]);
}

bool RotationEffect::turnTowards(const Angles& target, float step) {
    Angles now = angles();
    Angles way;
    for (std::size_t i = 0; i < way.size(); ++i) way[i] = std::remainder(target[i] - now[i], FULL_TURN);
    const float distance = std::hypot(way[0], way[1], way[2]);
    if (distance <= step) {
        setAngles(target);
        return true;
    }
    for (std::size_t i = 0; i < way.size(); ++i) now[i] += way[i] * step / distance;
    setAngles(now);
    return false;
}

void GOEffectRotate::update(float dt) {
    const float step = speed * dt;
    if (phase_ == Phase::SPINNING) {
        setAngles(turned(angles(), rotateReverse ? -step : step));
    } else if (phase_ == Phase::RETURNING && turnTowards(base(), std::abs(step))) {
        phase_ = Phase::RESTING;
    }
}

void GOEffectRotateRe::makeTarget() {
    target_ = turned(base(), range * 0.5f * dir_);
    dir_ = -dir_;
    if (!speedRandom) return;
    const float slowest = speed / speedRandomPer;
    swing_speed_ = slowest + MyWork::random(speed * speedRandomPer - slowest);
}

void GOEffectRotateRe::start() {
    RotationEffect::start();
    swing_speed_ = speed;
    makeTarget();
}

void GOEffectRotateRe::update(float dt) {
    if (turnTowards(target_, swing_speed_ * dt)) makeTarget();
}

}  // namespace quib
