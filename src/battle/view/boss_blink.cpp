/*
 * Pulses a material's grey in a triangle wave, each frame until blinkOff drops the material.
 */
#include "battle/view/boss_blink.h"

#include "foundation/my_work.h"

namespace quib::Battle {

Color BlinkRamp::advance(float dt, int low, int amplitude) {
    // Time past the turn is dropped, so the new way starts exactly at height 1 or 0, without a
    // jump.
    if ((blink_c += dt) >= blink_t) {
        blink_c = 0;
        rising_ = !rising_;
    }
    const float height = (rising_ ? blink_c : blink_t - blink_c) / blink_t;
    const int level = low + static_cast<int>(static_cast<float>(amplitude) * height);
    return MyWork::newColor(level, level, level);
}

void BossBlink::blinkStart(std::shared_ptr<Material> material, BlinkVolume volume) {
    material_ = std::move(material);
    ramp_ = {};
    setBlinkVolume(volume);
}

void BossBlink::blinkOff() {
    if (material_) *material_ = {};
    material_ = nullptr;
}

void BossBlink::update(float dt) {
    // With MANY's 35 the grey runs from 128 to 163.
    constexpr int OWN_COLOURS = 128;
    if (material_) material_->color = ramp_.advance(dt, OWN_COLOURS, blink_v);
}

}  // namespace quib::Battle
