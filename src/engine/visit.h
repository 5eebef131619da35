#pragma once

#include "engine/node.h"
#include "engine/painter.h"

namespace quib {

/// What a node's components are drawn with, given what its parent hands down.
inline DrawState inherit(const Node& node, const DrawState& above) {
    const Color tint = Color::grey(node.pose.brightness, std::clamp(node.alpha * node.pose.alpha, 0.0f, 1.0f));
    return {above.transform * node.toParent(), above.tint * tint, above.clip};
}

/// Calls `action(node, state)` for every shown node from the bottom of the picture to the top, transparent ones too
/// when asked.
template <class Action>
void visitVisible(const Node& node, const DrawState& above, const Action& action, bool transparent_too = false) {
    if (!node.isShown()) return;
    DrawState state = inherit(node, above);
    if (state.tint.a <= 0 && !transparent_too) return;
    action(node, state);
    if (node.clips) state.clip = state.clip.intersection(state.transform.bounds(node.rect()));
    for (const auto& child : node.children()) visitVisible(*child, state, action, transparent_too);
}

}  // namespace quib
