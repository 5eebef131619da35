/*
 * Works out how the logical screen lies on the device and shares the result with the drawing and
 * touch layers. The fit is made on construction and again when an update finds that the viewport's
 * size has changed. The pointer conversions read the shared bars and scale, so they follow the
 * latest fit.
 */
#include "foundation/drawing/my_camera.h"

#include "engine/world.h"
#include "foundation/drawing/my_draw.h"
#include "foundation/drawing/my_touch.h"

namespace quib {

MyCamera::MyCamera(Node& node) : Component(node) {
    fit();
}

Vec2 MyCamera::getPos(Vec2 pixel) {
    return (pixel - Vec2{static_cast<float>(baseX), static_cast<float>(baseY)}) / scale;
}

Vec2 MyCamera::getMousePos() {
    const Vec2 pixel = world().input.pointerPixel;
    // Measured from the bottom and then turned back. On a 640 by 1136 device with bars of 88 and a
    // scale of 2, pixel row 88 becomes 1048, then (1048 - 88) / 2 = 480, and finally 0.
    const Vec2 upward = getPos({pixel.x, world().viewport.screen.y - pixel.y});
    return {upward.x, setH - upward.y};
}

Rect MyCamera::calcAspect(float width, float height) {
    // The bars come from the sizes, not from their ratio, whose rounding could cost a whole pixel.
    const Vec2 view{std::min(width, height * aspect_x / aspect_y), std::min(height, width * aspect_y / aspect_x)};
    const Vec2 bars = (Vec2{width, height} - view) / 2;
    // The stored bars are cut to whole pixels, while the returned fractions keep the exact values.
    baseX = static_cast<int>(bars.x);
    baseY = static_cast<int>(bars.y);
    scale = std::min(width / setW, height / setH);
    return {bars.x / width, bars.y / height, view.x / width, view.y / height};
}

void MyCamera::setDraw() const {
    const float by_width = device_.x / setW;
    MyDraw::screen = {.scW = static_cast<int>(device_.x),
                      .scH = static_cast<int>(device_.y),
                      .moW = by_width,
                      .moH = by_width,
                      .baseY = (device_.y - by_width * setH) / 2,
                      .scale = scale};
    MyTouch::screen = MyDraw::screen;
    // Touch takes the fitted bar's height, which belongs with `scale`, in place of the offset
    // computed from the width.
    MyTouch::screen.baseY = static_cast<float>(baseY);
}

void MyCamera::update(float /*dt*/) {
    if (world().viewport.screen != device_) fit();
}

void MyCamera::fit() {
    device_ = world().viewport.screen;
    if (device_.x <= 0 || device_.y <= 0) return;  // A minimised window keeps the last fit.
    calcAspect(device_.x, device_.y);
    setDraw();
}

}  // namespace quib
