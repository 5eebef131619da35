#pragma once

#include "foundation/effects/blink_effects.h"
#include "state/game_data.h"

namespace quib::Shop {

/// One item on the shop's counter, with its price and how many the player has.
class ItemBar : public Component {
public:
    ItemBar(Node& node, int index) : Component(node), index(index) {}

    const int index;
    Ref<Text> text_gold;
    Ref<Text> text_num;
    Ref<UIImageEffectBlinkColor> blink;
    /// Marks the selected item by more than its colour.
    Ref<Node> frame;

    void up(const GameData& gd);
    void blinkOn();
    void blinkOff();
};

}  // namespace quib::Shop
