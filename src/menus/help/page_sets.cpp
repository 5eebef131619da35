/*
 * Ties each help id to its icon and to the function that makes its pages; the layout registers a
 * window prefab for each entry, and the index looks up icons by id.
 */
#include "menus/help/page_sets.h"

#include <algorithm>

namespace quib::Help {
namespace {

constexpr PageSet PAGE_SETS[]{
    {1, "Sprites/face1_1", firstStepsPages},    {2, "img/home/quest", questPages},
    {3, "img/home/menu_shop", shopPages},       {4, "img/home/menu_tower", towerPages},
    {5, "img/home/menu_cave", cavePages},       {6, "img/home/menu_pub", pubPages},
    {7, "img/home/mao", battlePages},           {8, "img/home/menu_new", newHeroPages},
    {9, "img/home/lucky", luckyTimePages},      {10, "img/home/god", godTimePages},
    {11, "img/home/goddess", goddessTimePages},
};

}  // namespace

std::span<const PageSet> pageSets() {
    return PAGE_SETS;
}

// Returns the first match, so ids must be unique. The pointer leads into the static table.
const PageSet* findPageSet(int id) {
    const auto* found = std::ranges::find(PAGE_SETS, id, &PageSet::id);
    return found == std::end(PAGE_SETS) ? nullptr : found;
}

}  // namespace quib::Help
