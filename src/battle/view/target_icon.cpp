#include "battle/view/target_icon.h"

namespace quib::Battle {

void TargetIcon::init(MyWork::ClickMethodInt tapMethod, int combatant) {
    index = combatant;
    button->name = "command_target_button:" + std::to_string(index);
    MyWork::setButtonClick(*button, std::move(tapMethod), index);
}

void TargetIcon::select() {
    ef_shake->enabled = false;
    ef_bigsmall->enabled = true;
}

void TargetIcon::setDestroyTime(float x) {
    linger_.set(x);
    // Switched off altogether, or a marker on a face would keep the next tap from it.
    button->enabled = false;
}

void TargetIcon::update(float dt) {
    constexpr float PASSED_OVER_ALPHA = 0.25f;
    if (linger_.isEnd()) return;
    linger_.tick(dt);
    const float left = 1 - linger_.progress();
    node().alpha = ef_bigsmall->enabled ? std::min(1.0f, 3 * left) : PASSED_OVER_ALPHA * left;
    if (linger_.isEnd()) node().destroy();
}

}  // namespace quib::Battle
