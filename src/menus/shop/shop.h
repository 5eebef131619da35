#pragma once

#include <array>

#include "engine/animator.h"
#include "menus/shop/item_bar.h"
#include "menus/shop/wares.h"

namespace quib::Shop {

/// The orb shop. A first tap on an item has the shopkeeper describe it, and a second asks to buy it.
class Shop : public Component, public Wares {
public:
    /// What the confirmation shows of the purchase.
    struct Offer {
        Ref<Image> picture;
        Ref<Text> name;
        Ref<Text> price;
        Ref<Text> goldLeft;
    };

    explicit Shop(Node& node) : Component(node), gd(GameData::find()) {}

    Ref<Text> text_master;
    /// Has the state "jump".
    Ref<Animator> anim_master;
    std::array<Ref<ItemBar>, ITEMS> itembar;
    Ref<Text> purse;
    /// The confirmation, which covers the items.
    Ref<Node> ob_buttonset_buy;
    Offer offer;

    void button_item(int x);
    void button_buy();
    void button_buyCancel();
    void button_leave();
    void setSerif(const Phrase& str);

    void start() override;

private:
    bool isConfirming() const { return ob_buttonset_buy->isActive(); }
    void select(int x);
    void refuse(const Phrase& reason);
    void askToConfirm();
    void deliver(int item);
    void showStock();

    Ref<GameData> gd;
    int selectnow = -1;
};

}  // namespace quib::Shop
