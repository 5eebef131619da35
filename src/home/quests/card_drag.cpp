/*
 * Moves a card with the pointer and lets it glide after release. A drag starts with
 * dragBasePosSet, which keeps the grip offset. Then drag moves the card while step, once a frame,
 * records how far it went. dragSetInertia clamps the last such movement, and from then on step
 * shrinks it until it counts as rest.
 */
#include "home/quests/card_drag.h"

namespace quib {
namespace {

/// In units a frame.
constexpr float SLOWEST_FLING = 2;
constexpr float FASTEST_FLING = 10;
constexpr float AT_REST = 0.001f;
/// The share of its glide that a card keeps from frame to frame.
constexpr float SLIDE = 0.9f;
constexpr float GLIDE_SPEED = 200;

float largerPart(Vec2 v) {
    return std::max(std::abs(v.x), std::abs(v.y));
}

}  // namespace

void CardDrag::dragBasePosSet(Vec2 pointer, Vec2 position) {
    drag_baseSa = pointer - position;
    drag_oldPos.reset();
}

void CardDrag::drag(Vec2 pointer, Vec2& position) {
    drag_on = true;
    if (drag_baseSa) position = pointer - *drag_baseSa;
}

void CardDrag::dragSetInertia(Vec2 position) {
    measure(position);
    inertia_d = {std::clamp(inertia_d.x, -FASTEST_FLING, FASTEST_FLING),
                 std::clamp(inertia_d.y, -FASTEST_FLING, FASTEST_FLING)};
    drag_on = false;
    drag_oldPos.reset();
}

void CardDrag::measure(Vec2 position) {
    // A move of (3, 1) replaces the glide, while one of (2, 2) leaves it.
    if (drag_oldPos && largerPart(position - *drag_oldPos) > SLOWEST_FLING) inertia_d = position - *drag_oldPos;
}

void CardDrag::step(Vec2& position, float dt) {
    if (drag_on) {
        measure(position);
        if (drag_oldPos == position) inertia_d = {};
        drag_oldPos = position;
    } else if (inertia_d != Vec2{}) {
        inertia_d = inertia_d * SLIDE;
        // At 60 frames a second, a glide of 9 moves the card 9 * 200 / 60 = 30 units.
        position += inertia_d * (dt * GLIDE_SPEED);
        if (largerPart(inertia_d) < AT_REST) inertia_d = {};
    }
}

}  // namespace quib
