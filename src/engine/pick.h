#pragma once

#include <utility>
#include <vector>

#include "engine/random.h"

// Drawing from a list, with one roll and even odds. The list must not be empty.

namespace quib {

template <class Items>
int anyIndexOf(const Items& items, Random& random) {
    return random.below(static_cast<int>(items.size()));
}

template <class Items>
auto anyOf(const Items& items, Random& random) {
    return items.at(anyIndexOf(items, random));
}

/// Takes the drawn item out, and keeps the others in their order.
template <class Item>
Item takeAnyOf(std::vector<Item>& items, Random& random) {
    const int index = anyIndexOf(items, random);
    Item taken = std::move(items.at(index));
    items.erase(items.begin() + index);
    return taken;
}

}  // namespace quib
