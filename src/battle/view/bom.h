#pragma once

#include "battle/rules/vocabulary.h"
#include "engine/node.h"
#include "foundation/wait_timer.h"

namespace quib::Battle {

/// Scatters explosions around its node for as long as it is enabled.
class Bom : public Component {
public:
    enum class Volume { FEW, MANY };

    using Component::Component;

    /// The demon lords' explosion and the blue dragon's. They remove themselves.
    Prefab bom_base;
    Prefab bom_base_velmo;
    /// How far to either side they appear.
    Vec2 spread;

    void setVolume(Volume volume) { per = volume == Volume::MANY ? PER_MANY : PER_FEW; }
    void setMode(Mode boss) { mode = boss; }

    void update(float dt) override;

private:
    static constexpr int PER_FEW = 10;
    static constexpr int PER_MANY = 30;

    /// The chance of an explosion in each frame.
    int per = PER_FEW;
    Mode mode = Mode::DAIMAO;
    WaitTimer quiet_;
};

}  // namespace quib::Battle
