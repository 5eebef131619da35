#pragma once

#include "engine/text.h"

namespace quib {

/// The number on a damage or healing label.
class DungeonDamage : public Component {
public:
    DungeonDamage(Node& node, Text& text) : Component(node), text(text) {}

    Ref<Text> text;

    void init(int num) { text->setText(std::to_string(num)); }
};

}  // namespace quib
