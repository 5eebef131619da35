#pragma once

#include <memory>

#include "engine/image.h"

namespace quib::Battle {

/// A grey that rises from one level to another and falls back, again and again.
class BlinkRamp {
public:
    /// The levels are from 0 to 255.
    Color advance(float dt, int low, int amplitude);

private:
    /// Seconds each way.
    static constexpr float blink_t = 0.3f;

    float blink_c = 0;
    bool rising_ = true;
};

/// The blue dragon's glow.
class BossBlink : public Component {
public:
    enum class BlinkVolume { LITTLE, MANY };

    using Component::Component;

    void blinkStart(std::shared_ptr<Material> material, BlinkVolume volume);
    void setBlinkVolume(BlinkVolume volume) { blink_v = volume == BlinkVolume::MANY ? 35 : 20; }
    /// Gives the boss its own colours back, if it was blinking.
    void blinkOff();

    void update(float dt) override;

private:
    /// Null while it is off.
    std::shared_ptr<Material> material_;
    BlinkRamp ramp_;
    int blink_v = 0;
};

}  // namespace quib::Battle
