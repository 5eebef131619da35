/*
 * Lowers a screen's alpha in step with the frame time and destroys the node at zero; from full
 * alpha, speed 5 takes 0.2 seconds.
 */
#include "foundation/fade_out.h"

#include <limits>

#include "foundation/ui/kit.h"

namespace quib {

void FadeOut::begin(Node& screen, float speed) {
    if (!isFading(screen)) screen.add<FadeOut>(speed);
}

FadeOut::FadeOut(Node& node, float speed) : Component(node), speed_(speed) {
    ui::blocker(node).setOrder(std::numeric_limits<int>::max());
}

void FadeOut::update(float dt) {
    node().alpha -= speed_ * dt;
    if (node().alpha <= 0) node().destroy();
}

}  // namespace quib
