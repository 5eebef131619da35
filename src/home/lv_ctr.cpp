/*
 * Rolls the level towards its target frame by frame, and takes a gain through fading in, rising
 * and fading out, after which its node destroys itself.
 */
#include "home/lv_ctr.h"

namespace quib {
namespace {

/// The counter jumps a distance shorter than this, so that a tap shows at once.
constexpr int SMALLEST_STEP = 100;
constexpr int LARGEST_STEP = 100'000'000;

constexpr float maxAlpha = 0.95f;
constexpr float FADE_IN_SECONDS = 0.15f;
constexpr float RISE_SECONDS = 1;
constexpr float RISE_SPEED = 200;

}  // namespace

void LvCtr::update(float /*dt*/) {
    if (lv == setLv) return;
    const int step = std::clamp(MyWork::numUp(setLv, lv), -LARGEST_STEP, LARGEST_STEP);
    lv = std::abs(step) < SMALLEST_STEP ? setLv : lv + step;
    num->setNum(lv);
    // Three digits add two digit steps to the base width. As the pivot is at the left, x has to be
    // minus half the width.
    node().size.x = defaultW + static_cast<float>(num->digitNow - 1) * num->digitStep();
    node().position.x = -node().size.x / 2;
}

void LviconEf::init(int gain) {
    initOK = true;
    num->setNum(gain);
    num->node().position.x = static_cast<float>(1 - num->digitNow) * num->digitStep() / 2;
}

void LviconEf::start() {
    // A gain set through `init` beforehand is kept; otherwise the number shows 1.
    if (!initOK) init();
    node().alpha = 0;
    phase_.set(FADE_IN_SECONDS);
}

void LviconEf::update(float dt) {
    phase_.tick(dt);
    const float t = phase_.progress();
    if (rising_) {
        node().position.y += RISE_SPEED * dt;
        node().alpha = maxAlpha * (t < 0.5f ? 1 - t / 4 : 1 - t);
        if (phase_.isEnd()) node().destroy();
        return;
    }
    node().alpha = maxAlpha * t;
    if (!phase_.isEnd()) return;
    rising_ = true;
    phase_.set(RISE_SECONDS);
}

}  // namespace quib
