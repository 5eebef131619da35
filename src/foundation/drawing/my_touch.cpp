/*
 * Turns the pointer's state in each frame into one pending gesture: a hold while the pointer stays
 * down, or a tap or flick on release. `task` has to run before the gesture is asked for. Taking a
 * gesture clears it, so it is answered once.
 */
#include "foundation/drawing/my_touch.h"

#include <utility>

#include "engine/world.h"

namespace quib {

void MyTouch::task() {
    const Input& input = world().input;
    if (input.pointerPressed) {
        holdOut = false;
        downPos = getMousePosition();
        holdC = 1;
    }
    if (input.pointerReleased) {
        reset();
        // The release that ends a hold gives no tap or flick, and the exchange readies the flag
        // for the next press.
        if (!std::exchange(holdOut, false)) recogniseRelease();
        holdC = 0;
    }
    if (holdC > 0 && ++holdC > HOLDTIME) {
        holdC = 0;
        holdOut = true;
        touchGroup = HOLD;
    }
}

void MyTouch::recogniseRelease() {
    using enum MyWork::Direction;
    const Vec2 moved = getMousePosition() - downPos;
    const float dx = std::trunc(std::abs(moved.x));
    const float dy = std::trunc(std::abs(moved.y));
    // The longer axis decides, and a tie counts as vertical. Movement is in pixels, so the
    // threshold is scaled to match.
    if (dx > dy && dx >= FLICKDISTANCE * screen.moW) {
        touchGroup = TAPF;
        flickHoko = moved.x < 0 ? LEFT : RIGHT;
    } else if (dx <= dy && dy >= FLICKDISTANCE * screen.moH) {
        touchGroup = TAPF;
        flickHoko = moved.y < 0 ? UP : DOWN;
    } else {
        touchGroup = TAP;
    }
}

bool MyTouch::flick(MyWork::Direction direction, const Rect& area) {
    // Taking comes last, so a flick in another direction or area stays pending for other callers.
    return flickHoko == direction && hit(area) && take(TAPF);
}

bool MyTouch::hit(const Rect& area) const {
    const float scale = screen.scale;
    // Tests where the press began, not where it was released.
    return MyWork::hitPointRect(
        downPos, {area.x * scale, area.y * scale + screen.baseY, area.width * scale, area.height * scale});
}

bool MyTouch::take(Gesture gesture) {
    if (touchGroup != gesture) return false;
    reset();
    return true;
}

Vec2 MyTouch::getMousePosition() {
    return world().input.pointerPixel;
}

Vec2 MyTouch::getMousePos() {
    return (getMousePosition() - Vec2{0, screen.baseY}) / screen.scale;
}

}  // namespace quib
