#pragma once

#include "engine/node.h"
#include "engine/per_world.h"
#include "foundation/drawing/drawing_layer.h"

namespace quib {

/// Fits the logical screen into the device's, between bars, and keeps it fitted when the window is resized.
class MyCamera : public Component {
public:
    static constexpr float aspect_x = 2;
    static constexpr float aspect_y = 3;
    /// The logical screen's size.
    static constexpr int setW = LayerScreen::scWbase;
    static constexpr int setH = LayerScreen::scHbase;

    /// The left bar's width and the top bar's height, in pixels.
    static inline int& baseX = perWorld(0);
    static inline int& baseY = perWorld(0);
    /// Pixels for each logical unit.
    static inline float& scale = perWorld(LayerScreen{}.scale);

    explicit MyCamera(Node& node);

    /// From device pixels to logical units.
    static Vec2 getPos(Vec2 pixel);
    /// The pointer, in logical units from the top left.
    static Vec2 getMousePos();
    static Vec2 getPos3D(Vec2 point) { return {point.x / setW - 0.5f, 5 - point.y / setH}; }

    /// Works out the bars and the scale for a device of that size, and returns the part of it that lies between the
    /// bars, in fractions.
    static Rect calcAspect(float width, float height);
    /// Publishes the fit to `MyDraw` and `MyTouch`.
    void setDraw() const;

    void update(float dt) override;

private:
    void fit();

    Vec2 device_;
};

}  // namespace quib
