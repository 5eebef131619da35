/*
 * Derives the bar's whole layout from the number of icons in the list, and puts it back at its
 * starting place on reset.
 */
#include "minigames/cave/mini_dungeon_item_bar_ctr.h"

#include "foundation/ui/motion.h"

namespace quib {

MiniDungeonItemBarCtr::MiniDungeonItemBarCtr(Node& node) : Component(node), basePos(node.position) {
    node.hide();
}

void MiniDungeonItemBarCtr::addItem(Item item) {
    const float length = offsetX * static_cast<float>(itemNum());
    Node& icon = node().instantiate(img_itembase);
    icon.get<Image>().sprite = sprites.at(static_cast<int>(item) - 1);
    icon.position.x += length;
    ui::popIn(icon);
    list_item.emplace_back(icon);

    // The third icon has a `length` of 2 * 24 = 48: it shifts 48 right in a node moved 48 left.
    node().position.x = basePos.x - length;
    rect_back->size.x = rect_back->size.y + length;
    node().show();
}

void MiniDungeonItemBarCtr::reset() {
    for (const auto& icon : list_item) icon->destroy();
    list_item.clear();
    node().position = basePos;
    node().hide();
}

}  // namespace quib
