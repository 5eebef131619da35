#pragma once

#include "engine/image.h"

namespace quib {

/// A bar whose shown fill eases towards its value. It sits on the fill's node, whose x scale it sets.
class Gauge : public Component {
public:
    explicit Gauge(Node& node) : Component(node), image(node.get<Image>()) {}

    /// Frames that the fill takes from empty to full.
    int speedFrame = 50;
    int max = 100;
    int now = 100;
    float nowDisp = 100;
    Ref<Image> image;

    /// Without easing.
    void setInit(int maximum, int value);
    void setNum(int value);
    void addNum(int delta);
    int getNowNum() const { return now; }

    void update(float dt) override;
};

}  // namespace quib
