#pragma once

#include <vector>

#include "engine/pointer_target.h"

namespace quib {

/// Where every pointer target lies at one moment.
class TargetMap {
public:
    struct Area {
        PointerTarget* target;
        /// Around the part that can be seen, in canvas units.
        Rect bounds;
        Affine toLocal;
    };

    explicit TargetMap(const Node& root);

    /// The topmost target at a point of the canvas, or null.
    PointerTarget* at(Vec2 point) const;
    /// From the bottom to the top.
    const std::vector<Area>& areas() const { return areas_; }

private:
    std::vector<Area> areas_;
};

/// Turns the pointer's movements into presses, drags and clicks on the targets under it.
class PointerRouter {
public:
    void press(const Node& root, Vec2 point);
    void move(Vec2 point);
    void release(const Node& root, Vec2 point);
    void scroll(const Node& root, Vec2 point, Vec2 notches);

private:
    void letGo();

    Ref<PointerTarget> pressed_;
    Ref<PointerTarget> dragging_;
    /// Where the pointer went down, and then where the drag last was.
    Vec2 anchor_;
};

}  // namespace quib
