/*
 * Looks for an overlap on request by walking the whole tree and comparing bounds in world space.
 */
#include "engine/trigger_area.h"

#include "engine/world.h"

namespace quib {

bool TriggerArea::touches(std::string_view tag) const {
    const auto boundsOf = [](const Node& node) { return node.toWorld().bounds(node.rect()); };
    const Rect own = boundsOf(node());
    bool found = false;
    world().root().forEach<TriggerArea>([&](const TriggerArea& other) {
        // Without the first test, an area carrying the tag would find itself.
        found |= &other != this && other.isRunning() && other.node().tag == tag && boundsOf(other.node()).overlaps(own);
    });
    return found;
}

}  // namespace quib
