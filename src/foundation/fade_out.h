#pragma once

#include "engine/node.h"

namespace quib {

/// How a screen closes: it takes no more taps, fades away and destroys its node.
class FadeOut : public Component {
public:
    /// `speed` is transparency a second. Asking twice is harmless.
    static void begin(Node& screen, float speed = 5);
    static bool isFading(const Node& screen) { return screen.tryGet<FadeOut>() != nullptr; }

    FadeOut(Node& node, float speed);
    void update(float dt) override;

private:
    float speed_;
};

}  // namespace quib
