/*
 * Turns drags, flings and wheel notches into one clamped offset along the view's axis. The
 * handlers and the per-frame update move it through scrollTo, which also places the content and
 * the thumb.
 */
#include "engine/scroll_view.h"

namespace quib {
namespace {

constexpr float WHEEL_STEP = 70;
/// The share of a fling's speed that is left after a second.
constexpr float GLIDE = 0.03f;

}  // namespace

ScrollView::ScrollView(Node& node, Axis axis)
    : PointerTarget(node), vertical_(axis == Axis::VERTICAL), content_(node.addChild("content")) {
    node.clips = true;
    dragged = [this](Vec2 step) {
        // The step is taken into the node's space, so a scaled view still follows the finger.
        // Dragging up or to the left raises the offset.
        const Vec2 local = this->node().toWorld().inverse().step(step);
        const float distance = vertical_ ? local.y : -local.x;
        dragging_ = true;
        dragged_this_frame_ += distance;
        scrollTo(offset_ + distance);
    };
    dragEnded = [this] { dragging_ = false; };
    pressed = [this] { speed_ = 0; };
    scrolled = [this](Vec2 notches) {
        speed_ = 0;
        scrollTo(offset_ + (notches.x - notches.y) * WHEEL_STEP);
    };
    scrollTo(0);
}

void ScrollView::scrollTo(float offset) {
    const float view = viewLength();
    // Content shorter than the view gives an upper bound of 0, so it stays at its start.
    offset_ = std::clamp(offset, 0.0f, std::max(length - view, 0.0f));
    const float start = view / 2 + offset_;
    content_->position = vertical_ ? Vec2{0, start} : Vec2{-start, 0};

    if (!thumb) return;
    thumb->setActive(length > view);
    if (length <= view) return;
    // With a view of 200 on a length of 800, the thumb is 50 long and its middle runs from -75 to
    // 75.
    const float middle = ((offset_ + view / 2) / length - 0.5f) * view;
    (vertical_ ? thumb->size.y : thumb->size.x) = view * view / length;
    (vertical_ ? thumb->position.y : thumb->position.x) = vertical_ ? -middle : middle;
}

void ScrollView::update(float dt) {
    if (dragging_) {
        // Averaging with the previous speed evens out jerky frames; a frame of no duration would
        // divide by zero.
        if (dt > 0) speed_ = mix(speed_, dragged_this_frame_ / dt, 0.5f);
    } else {
        // The power of dt makes the glide fade alike at any frame rate.
        speed_ = std::abs(speed_) < 10 ? 0 : speed_ * std::pow(GLIDE, dt);
    }
    dragged_this_frame_ = 0;
    // The drag handler has already moved the content, so only a glide adds distance here.
    scrollTo(offset_ + (dragging_ ? 0 : speed_ * dt));
}

}  // namespace quib
