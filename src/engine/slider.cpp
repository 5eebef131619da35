/*
 * Turns the pointer's place in the node's own space into a clamped value, from which the handle
 * and the fill are both placed.
 */
#include "engine/slider.h"

#include "engine/world.h"

namespace quib {

Slider::Slider(Node& node, Node& fill, Node& handle, float travel)
    : PointerTarget(node), fill_(fill), handle_(handle), travel_(travel) {
    pressed = [this] { followPointer(); };
    dragged = [this](Vec2) { followPointer(); };
    setValue(0);
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    handle_->position.x = (value_ - 0.5f) * travel_;
    // With a travel of 200 and the fill at -100, a value of 0.75 puts the handle at 50 and makes
    // the fill 150 wide.
    fill_->size.x = handle_->position.x - fill_->position.x;
}

void Slider::followPointer() {
    const float before = value_;
    setValue(node().toWorld().inverse()(world().input.pointer).x / travel_ + 0.5f);
    // Compared after clamping, so dragging on beyond an end reports nothing more.
    if (value_ != before && changed) changed(value_);
}

}  // namespace quib
