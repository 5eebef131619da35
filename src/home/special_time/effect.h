#pragma once

#include "state/game_data.h"

namespace quib::SpecialTime {

/// The scenery and the tune of a special time. Its node, which is hidden at other times, lies in front of the hero.
class Effect : public Component {
public:
    using Component::Component;

    /// The part that lies behind the hero.
    Ref<Node> backdrop;
    Ref<Node> timeGauge;

    /// Also starts the tune, which whoever ends the special time stops.
    void show(MySound& sound) {
        node().show();
        backdrop->show();
        setTimeLeft(1);
        sound.bgm2("specialtime");
    }
    void hide() {
        node().hide();
        backdrop->hide();
    }
    void setTimeLeft(float share) { timeGauge->scale.x = std::clamp(share, 0.0f, 1.0f); }
};

}  // namespace quib::SpecialTime
