/*
 * Moves the shown value towards the real one by a fixed share of the maximum per update, so its
 * pace follows frames, not seconds.
 */
#include "foundation/gauge.h"

namespace quib {
namespace {

/// The least fill that can still be seen.
constexpr float SLIVER = 0.02f;

}  // namespace

void Gauge::setInit(int maximum, int value) {
    // At least 1, because the maximum is a divisor below.
    max = std::max(maximum, 1);
    setNum(value);
    nowDisp = static_cast<float>(now);
    image->enabled = true;
    node().scale.x = nowDisp / static_cast<float>(max);
}

void Gauge::setNum(int value) {
    now = std::clamp(value, 0, max);
}

void Gauge::addNum(int delta) {
    now = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{now} + delta, 0, max));
}

void Gauge::update(float /*dt*/) {
    const auto target = static_cast<float>(now);
    if (std::trunc(nowDisp) == target) return;

    const bool falling = target < std::trunc(nowDisp);
    nowDisp += static_cast<float>(falling ? -max : max) / static_cast<float>(speedFrame);
    // Stops an overshoot: with max 100 and speedFrame 50, falling from 10 to 5 goes 8, 6, 4, and 4
    // becomes 5.
    if (falling ? std::trunc(nowDisp) <= target : std::trunc(nowDisp) >= target) nowDisp = target;

    image->enabled = nowDisp >= 1;
    if (image->enabled) node().scale.x = std::max(nowDisp / static_cast<float>(max), SLIVER);
}

}  // namespace quib
