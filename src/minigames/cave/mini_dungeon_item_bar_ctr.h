#pragma once

#include <vector>

#include "engine/image.h"
#include "state/shared_enums.h"

namespace quib {

/// The icons of what has been picked up on this floor. It grows to the left, so that its right end stays put.
class MiniDungeonItemBarCtr : public Component {
public:
    using Item = CaveItem;

    /// The node must be in its place.
    explicit MiniDungeonItemBarCtr(Node& node);

    float offsetX = 24;
    Prefab img_itembase;
    /// Item n is at index n - 1.
    std::vector<Sprite> sprites;
    /// The plate behind the icons, square at first, with its pivot at its left end.
    Ref<Node> rect_back;

    int itemNum() const { return static_cast<int>(list_item.size()); }
    void addItem(Item item);
    void reset();

private:
    const Vec2 basePos;
    std::vector<Ref<Node>> list_item;
};

}  // namespace quib
