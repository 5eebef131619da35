/*
 * Decides which target gets each pointer event. A press picks the topmost target under the
 * pointer, a movement past the threshold turns it into a drag, and a release clicks if the pointer
 * is still over the pressed target. The map of targets is built anew from the node tree for every
 * press, scroll and possible click, so it follows whatever has moved meanwhile.
 */
#include "engine/pointer_router.h"

#include <utility>

#include "engine/visit.h"

namespace quib {
namespace {

/// A thumb wobbles about this far in a tap.
constexpr float DRAG_THRESHOLD = 12;

bool listens(const Ref<PointerTarget>& target) {
    return target && target->isRunning() && target->interactable;
}

/// The nearest target, from `start` up through its ancestors, that has the handler.
template <class Handler>
PointerTarget* nearestWith(PointerTarget& start, Handler PointerTarget::*handler) {
    for (const Node* node = &start.node(); node; node = node->parent()) {
        auto* target = node->tryGet<PointerTarget>();
        if (listens(target) && target->*handler) return target;
    }
    return nullptr;
}

}  // namespace

TargetMap::TargetMap(const Node& root) {
    // Targets that are not interactable are collected too, since they still block. Those clipped
    // away entirely are left out.
    const auto collect = [&](const Node& node, const DrawState& state) {
        auto* target = node.tryGet<PointerTarget>();
        if (!target || !target->isRunning()) return;
        const Rect bounds = state.transform.bounds(node.rect()).intersection(state.clip);
        if (!bounds.empty()) areas_.push_back({target, bounds, state.transform.inverse()});
    };
    // A window that is still fading in already blocks what is under it.
    visitVisible(root, {}, collect, /*transparent_too=*/true);
}

PointerTarget* TargetMap::at(Vec2 point) const {
    for (auto area = areas_.rbegin(); area != areas_.rend(); ++area) {
        // The bounds are upright, so a rotated target does not fill them. The test in its own
        // coordinates settles the corners.
        if (area->bounds.contains(point) && area->target->node().rect().contains(area->toLocal(point))) {
            return area->target;
        }
    }
    return nullptr;
}

void PointerRouter::press(const Node& root, Vec2 point) {
    // A second press without a release in between first ends the earlier one.
    if (pressed_ || dragging_) letGo();
    anchor_ = point;
    pressed_ = TargetMap(root).at(point);
    if (!listens(pressed_)) return;
    pressed_->held_ = true;
    if (pressed_->pressed) pressed_->pressed();
}

void PointerRouter::move(Vec2 point) {
    if (!dragging_) {
        if (!pressed_ || (point - anchor_).length() < DRAG_THRESHOLD) return;
        dragging_ = nearestWith(*pressed_, &PointerTarget::dragged);
        // When an ancestor takes over the drag, the pressed target is forgotten and gets no click.
        // If nobody takes it, the press stands and can still click.
        if (dragging_ && dragging_ != pressed_) std::exchange(pressed_, nullptr)->held_ = false;
    }
    // The first step covers the whole way since the press: with the threshold at 12, a move of 15
    // arrives as 15.
    if (listens(dragging_)) dragging_->dragged(point - std::exchange(anchor_, point));
}

void PointerRouter::release(const Node& root, Vec2 point) {
    if (listens(pressed_) && pressed_->held_ && pressed_->clicked && TargetMap(root).at(point) == pressed_.get()) {
        pressed_->clicked();
    }
    letGo();
}

void PointerRouter::letGo() {
    // Both handles are emptied before `dragEnded` runs, so that a handler leading back here does
    // not end the same drag twice.
    if (const auto target = std::exchange(pressed_, nullptr)) target->held_ = false;
    if (const auto target = std::exchange(dragging_, nullptr); target && target->dragEnded) target->dragEnded();
}

void PointerRouter::scroll(const Node& root, Vec2 point, Vec2 notches) {
    PointerTarget* under = TargetMap(root).at(point);
    if (!under) return;
    if (PointerTarget* target = nearestWith(*under, &PointerTarget::scrolled)) target->scrolled(notches);
}

}  // namespace quib
