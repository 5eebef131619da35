#pragma once

#include "engine/image.h"

namespace quib {

/// Fades the darkness of a dark floor in and out.
class MiniDungeonDarkCtr : public Component {
public:
    explicit MiniDungeonDarkCtr(Node& node) : Component(node), img(node.get<Image>()) {}

    Ref<Image> img;
    /// Seconds for either fade.
    float time = 0.3f;

    void dark() {
        node().show();
        img->color.a = 0;
        toDark = true;
    }
    void noDark() { toDark = false; }

    void update(float dt) override {
        float& opacity = img->color.a;
        opacity = std::clamp(opacity + (toDark ? dt : -dt) / time, 0.0f, 1.0f);
        if (!toDark && opacity == 0) node().hide();
    }

private:
    bool toDark = false;
};

}  // namespace quib
