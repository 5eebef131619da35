#pragma once

#include "foundation/number_widgets.h"
#include "home/frame_skip.h"
#include "state/game_data.h"
#include "state/requests.h"

namespace quib {

/// The hero's HP bar, and the countdown to the next minute's healing. The healing follows the device's clock, so time
/// away counts too.
class HpCtr : public Component, public HpRequests {
public:
    using Component::Component;

    Ref<Image> img_gauge;
    Ref<MyUIImageNum> num_min;
    Ref<MyUIImageNum> num_sec;

    /// With `clear`, the recovery clock starts afresh.
    void setBrave(std::shared_ptr<BraveData> hero, GameData& data, bool clear);
    void up(bool clear);
    void setHp() { setHp(bd->cData->getHp(), bd->cData->getHpMax()); }
    void setHp(int hp, int hpmax);
    /// Starts the recovery clock afresh, and saves.
    void clearTime();
    void setTime(int seconds);

    void update(float /*dt*/) override { recoverHpLoop(); }

private:
    void recoverHpLoop();
    void heal(int minutes);

    std::shared_ptr<BraveData> bd;
    Ref<GameData> gd;
    FrameSkip recoverHp_skip{20};
};

}  // namespace quib
