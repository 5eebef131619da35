#pragma once

#include "engine/animator.h"
#include "engine/image.h"

namespace quib {

/// The little scene that covers a card while its quest is played: the hero hurries along a gauge, then cheers or falls.
class QuestWalk : public Component {
public:
    using Component::Component;

    /// Pivoted at its left.
    Ref<Node> animeGauge;
    /// Has the flags "win" and "lose".
    Ref<Animator> animeAnimator;
    Ref<Node> animeSuccess;
    Ref<Node> animeFailure;
    Ref<Node> walker;
    Ref<Image> hero;

    /// From 0 at the start of the walk to 1 at its end.
    void setProgress(float share) {
        constexpr float STRIDE = 72;
        animeGauge->scale.x = share;
        walker->position.x = (share - 0.5f) * STRIDE;
    }
};

}  // namespace quib
