#pragma once

#include "foundation/number_widgets.h"
#include "foundation/wait_timer.h"
#include "state/requests.h"

namespace quib {

/// The hero's level as a rolling number. Its node is pivoted at the left and widens with the number, staying centred.
class LvCtr : public Component, public LvRequests {
public:
    LvCtr(Node& node, MyUIImageNum& number) : Component(node), num(number), defaultW(node.size.x) {}

    /// The level shown.
    int lv = 0;

    void update(float dt) override;

private:
    Ref<MyUIImageNum> num;
    /// The width with one digit.
    float defaultW;
};

/// A level gain that floats up from the hero and fades.
class LviconEf : public Component {
public:
    using Component::Component;

    /// Centred on the node, together with whatever hangs on its left.
    Ref<MyUIImageNum> num;

    void init(int gain = 1);

    void start() override;
    void update(float dt) override;

private:
    bool initOK = false;
    bool rising_ = false;
    WaitTimer phase_;
};

}  // namespace quib
