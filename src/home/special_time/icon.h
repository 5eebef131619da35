#pragma once

#include "engine/pointer_target.h"
#include "foundation/effects/scale_effects.h"

namespace quib::SpecialTime {

/// Something to tap, or to keep clear of, during a lucky or god time. It stays for a moment only.
class Icon : public Component {
public:
    enum class Type { NONE, LUCKY, GOD, DANGER };
    enum class Status { NONE, IN, WAIT, OUT };

    Icon(Node& node, Type type) : Component(node), type(type) {}

    const Type type;
    Status status = Status::NONE;
    /// Seconds that it waits for a tap.
    float waitTime = 1.5f;
    Ref<Button> button;
    Ref<GOEffectFadeInSmallToNormal> ef_smallTonormal;
    /// These three lie disabled until their turn.
    Ref<GOEffectBigSmall> ef_bigsmall;
    Ref<GOEffectBigLost> ef_biglost;
    Ref<GOEffectSmallLost> ef_smalllost;

    void init(std::function<void(Type)> on_tap);
    void tap();
    /// Shrinks away untapped.
    void dismiss() { leaveBy(*ef_smalllost); }

    void start() override { status = Status::IN; }
    void update(float dt) override;

private:
    void leaveBy(Component& effect);

    std::function<void(Type)> tap_method;
    float autoOut_c = 0;
};

}  // namespace quib::SpecialTime
