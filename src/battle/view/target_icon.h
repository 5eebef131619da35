#pragma once

#include "battle/rules/vocabulary.h"
#include "engine/pointer_target.h"
#include "foundation/effects/move_effects.h"
#include "foundation/effects/scale_effects.h"
#include "foundation/wait_timer.h"

namespace quib::Battle {

/// The marker over a combatant that a command can be aimed at.
class TargetIcon : public Component {
public:
    using Component::Component;

    Ref<GOEffectBigSmall> ef_bigsmall;
    Ref<GOEffectShake> ef_shake;
    Ref<Button> button;
    /// The combatant that it stands for.
    int index = NOBODY;

    void init(MyWork::ClickMethodInt tapMethod, int combatant);
    /// Stops shaking, and pulses.
    void select();
    /// It takes no more taps, and goes after that many seconds.
    void setDestroyTime(float x);

    void update(float dt) override;

private:
    WaitTimer linger_;
};

}  // namespace quib::Battle
