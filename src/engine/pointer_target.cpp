/*
 * Gives a button its click listeners and its looks. The constructor puts a function into `clicked`
 * that calls the listeners in order, so assigning `clicked` anew would cut them off.
 */
#include "engine/pointer_target.h"

namespace quib {

Button::Button(Node& node) : PointerTarget(node), face(node) {
    clicked = [this] {
        // A copy: a listener may add another.
        for (const auto& listener : std::vector(listeners_)) listener();
    };
}

Button& Button::onClick(std::function<void()> listener) {
    listeners_.push_back(std::move(listener));
    return *this;
}

Button& Button::onClick(std::string handler_name, std::function<void()> listener) {
    name = std::move(handler_name);
    return onClick(std::move(listener));
}

void Button::update(float /*dt*/) {
    const Look look = !interactable ? Look::DISABLED : isHeld() ? Look::PRESSED : Look::NORMAL;
    // The pose is written only when the look changes, which leaves it free for others in between.
    if (look == look_ || !face) return;
    look_ = look;
    face->pose.scale = look == Look::PRESSED ? Vec2{0.96f, 0.94f} : Vec2{1, 1};
    face->pose.brightness = look == Look::PRESSED ? 0.85f : look == Look::DISABLED ? 0.5f : 1;
}

}  // namespace quib
