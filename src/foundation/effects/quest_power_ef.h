#pragma once

#include "engine/image.h"

namespace quib {

/// One ring of an aura: its node's image swells and fades, and then the node goes.
class QuestPowerEf : public Component {
public:
    explicit QuestPowerEf(Node& node) : Component(node), img(node.get<Image>()) {}

    Ref<Image> img;

    /// The colour's own opacity is not used.
    void init(float seconds, float end_scale, Color color);
    /// The opacity that the ring starts from.
    void setDefaultAlpha(float alpha) { img->color.a = defaultAlpha = alpha; }

    void update(float dt) override;

private:
    float defaultAlpha = 0.7f;
    float time = 1;
    /// What the scale has gained by the end.
    float scale = 2;
    float timeC = 0;
};

}  // namespace quib
