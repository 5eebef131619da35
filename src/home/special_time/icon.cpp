/*
 * Takes an icon from its entry through a timed wait to one of two exits, by a tap or by running
 * out of time.
 */
#include "home/special_time/icon.h"

namespace quib::SpecialTime {

void Icon::init(std::function<void(Type)> on_tap) {
    tap_method = std::move(on_tap);
    button->onClick("tap_icon:" + std::to_string(static_cast<int>(type)), *this, &Icon::tap);
}

void Icon::update(float dt) {
    // The reference turns empty once the entry effect is gone, so taps and the countdown start
    // only then.
    if (status == Status::IN && !ef_smallTonormal) {
        status = Status::WAIT;
        ef_bigsmall->enabled = true;
    } else if (status == Status::WAIT) {
        autoOut_c += dt;
        if (autoOut_c >= waitTime) dismiss();
    }
}

void Icon::tap() {
    if (status != Status::WAIT) return;
    // This sets OUT before the callback runs, so another tap does nothing.
    leaveBy(*ef_biglost);
    tap_method(type);
}

void Icon::leaveBy(Component& effect) {
    if (status == Status::OUT) return;
    status = Status::OUT;
    if (ef_smallTonormal) ef_smallTonormal->removeComponent();
    ef_bigsmall->stop();
    // It no longer shields the icons under it.
    button->enabled = false;
    effect.enabled = true;
}

}  // namespace quib::SpecialTime
