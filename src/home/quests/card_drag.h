#pragma once

#include <optional>

#include "engine/geometry.h"

namespace quib {

/// How a card follows the pointer, and glides on when it is flung.
class CardDrag {
public:
    void dragBasePosSet(Vec2 pointer, Vec2 position);
    void drag(Vec2 pointer, Vec2& position);
    /// The pointer has let go.
    void dragSetInertia(Vec2 position);
    /// One frame: measures the drag's speed, or glides.
    void step(Vec2& position, float dt);

private:
    /// A step too small to be a fling leaves the glide as it was.
    void measure(Vec2 position);

    /// From the card to the pointer.
    std::optional<Vec2> drag_baseSa;
    std::optional<Vec2> drag_oldPos;
    bool drag_on = false;
    Vec2 inertia_d;
};

}  // namespace quib
