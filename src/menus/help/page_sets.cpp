#include "menus/help/page_sets.h"

#include <algorithm>

namespace quib::Help {
namespace {

constexpr PageSet PAGE_SETS[]{
    {1, "Sprites/face1_1", firstStepsPages},    {2, "img/home/quest", firstStepsPages},
    {3, "img/home/menu_shop", firstStepsPages}, {4, "img/home/menu_tower", firstStepsPages},
    {5, "img/home/menu_cave", firstStepsPages}, {6, "img/home/menu_pub", firstStepsPages},
    {7, "img/home/mao", firstStepsPages},       {8, "img/home/menu_new", firstStepsPages},
    {9, "img/home/lucky", firstStepsPages},     {10, "img/home/god", firstStepsPages},
    {11, "img/home/goddess", firstStepsPages},
};

}  // namespace

std::span<const PageSet> pageSets() {
    return PAGE_SETS;
}

const PageSet* findPageSet(int id) {
    const auto* found = std::ranges::find(PAGE_SETS, id, &PageSet::id);
    return found == std::end(PAGE_SETS) ? nullptr : found;
}

}  // namespace quib::Help
