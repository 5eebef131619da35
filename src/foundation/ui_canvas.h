#pragma once

#include <vector>

#include "engine/node.h"

namespace quib {

/// Marks a node as a canvas. There is one camera and one letterboxed space, so nothing is left to bind or scale.
class UICanvasSetCamera : public Component {
public:
    explicit UICanvasSetCamera(Node& node) : Component(node) {
        node.tag = "uicanvas";
        node.size = CANVAS_SIZE;
    }
};

/// Gives some nodes a drawing order among their siblings when it starts.
class MyGOPriority : public Component {
public:
    using Component::Component;

    Ref<Node> rend;
    std::vector<Ref<Node>> rends;
    int sortingOrder = 0;
    /// A higher layer wins over any order.
    int sortingLayer = 0;

    void start() override {
        constexpr int ORDERS_PER_LAYER = 1 << 16;
        const int order = sortingLayer * ORDERS_PER_LAYER + sortingOrder;
        if (rend) rend->setOrder(order);
        for (const auto& other : rends) other->setOrder(order);
    }
};

}  // namespace quib
