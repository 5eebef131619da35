#pragma once

#include "engine/text.h"
#include "foundation/effects/scale_effects.h"
#include "foundation/wait_timer.h"
#include "state/requests.h"

namespace quib::BottomBar {

/// The ticker along the bottom, which explains the last button pressed and scrolls what is too long for it.
class Ctr : public Component, public BottomBarRequests {
public:
    static constexpr float startPosX = -239;

    using Component::Component;

    /// Pivoted at its left edge.
    Ref<Text> text_text;
    Ref<GOEffectBigSmall> ef_icon;
    /// The ticker's usual parent, and one that stays above every screen. A button's screen covers the first, so each
    /// new text is lifted to the second for one reading.
    Ref<Node> lowLayer;
    Ref<Node> highLayer;

    /// Empties the ticker.
    void init();
    /// Does nothing for a text that fits.
    void textLoopStart();
    void textLoopEnd();

    void start() override { init(); }
    void update(float dt) override;

private:
    void show(const std::string& text);
    void textLoop(float dt);
    void moveTo(Node& layer);

    bool textloop_on = false;
    /// The rest before a text scrolls, or the time that one which fits stays lifted.
    WaitTimer pause_;
};

}  // namespace quib::BottomBar
