#include "foundation/effects/quest_power_ef.h"

namespace quib {

void QuestPowerEf::init(float seconds, float end_scale, Color color) {
    time = seconds;
    scale = end_scale - 1;
    img->color = color.withAlpha(defaultAlpha);
}

void QuestPowerEf::update(float dt) {
    const float age = time > 0 ? timeC / time : 1;
    node().setScale(1 + scale * age);
    img->color.a = std::clamp(defaultAlpha * (1 - age), 0.0f, 1.0f);
    timeC += dt;
    if (timeC >= time) node().destroy();
}

}  // namespace quib
