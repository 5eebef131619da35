#pragma once

#include <functional>

#include "engine/pointer_target.h"

namespace quib {

/// A value from 0 to 1 that follows the pointer along a rail.
class Slider : public PointerTarget {
public:
    /// `handle` travels `travel` units, centred on the node; `fill`, pivoted at its left end, reaches up to it.
    Slider(Node& node, Node& fill, Node& handle, float travel);

    /// The player moved it. `setValue` does not call this.
    std::function<void(float value)> changed;

    float value() const { return value_; }
    void setValue(float value);

private:
    void followPointer();

    Ref<Node> fill_;
    Ref<Node> handle_;
    float travel_;
    float value_ = 0;
};

}  // namespace quib
