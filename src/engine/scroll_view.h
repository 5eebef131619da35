#pragma once

#include "engine/pointer_target.h"

namespace quib {

/// A clipped window on a longer content, moved by drag, fling or wheel.
class ScrollView : public PointerTarget {
public:
    enum class Axis { VERTICAL, HORIZONTAL };

    /// The node must have its size already.
    ScrollView(Node& node, Axis axis);

    /// Put the rows under this. Its origin is the middle of the top edge, or of the left edge for a horizontal view,
    /// so the rows lie at negative y or at positive x.
    Node& content() const { return *content_; }
    /// How far the content reaches from its origin.
    float length = 0;
    /// An optional mark that is stretched and moved along the axis to show where the view is.
    Ref<Node> thumb;

    /// How far the content has been scrolled from its start.
    float offset() const { return offset_; }
    void scrollTo(float offset);
    float viewLength() const { return vertical_ ? node().size.y : node().size.x; }

    void update(float dt) override;

private:
    bool vertical_;
    Ref<Node> content_;
    float offset_ = 0;
    float dragged_this_frame_ = 0;
    float speed_ = 0;
    bool dragging_ = false;
};

}  // namespace quib
