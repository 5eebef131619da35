#pragma once

#include <vector>

#include "foundation/effects/blink_effects.h"
#include "foundation/effects/move_effects.h"
#include "foundation/effects/scale_effects.h"
#include "foundation/wait_timer.h"
#include "state/shared_enums.h"

namespace quib {

/// One hand sign held up in an exchange. It pulses until it has won, lost or drawn, and then removes itself.
class EfTe : public Component {
public:
    using Component::Component;

    /// By `TowerTe`, from `ATTACK` to `SUPER2`.
    std::vector<Sprite> sprites;
    Ref<Image> img;
    Ref<GOEffectBigSmall> ef_bigsmall;
    Ref<GOEffectBigLost> ef_biglost;
    /// What the picture is given when it wins.
    Outline outline;
    Ref<MyLibrary::UIEffect::OutLineBlinkColor> ef_outline;
    Ref<GOEffectShake> ef_shake;

    void init(TowerTe te);
    TowerTe shown() const { return shown_; }
    /// Stops the pulse.
    void same() { ef_bigsmall->stop(); }
    void win();
    void lose();
    void draw();
    using Component::draw;
    void autoDestroy(float time);

    void update(float dt) override;

private:
    TowerTe shown_ = TowerTe::ATTACK;
    bool autoDestroy_on = false;
    WaitTimer autoDestroy_time;
};

}  // namespace quib
