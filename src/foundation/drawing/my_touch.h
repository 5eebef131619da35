#pragma once

#include "engine/geometry.h"
#include "engine/per_world.h"
#include "foundation/drawing/drawing_layer.h"
#include "foundation/my_work.h"

namespace quib {

/// Recognises taps, flicks and holds on the logical screen. A gesture stays until a query matches it, which uses it
/// up, or until the next one.
class MyTouch {
public:
    /// A tap, a double tap (which is never recognised), a flick, a long press, and nothing.
    enum Gesture { TAP, TAPD, TAPF, HOLD, TAPRESET = 999 };

    /// How many units from the press a release must lie to be a flick.
    static constexpr float FLICKDISTANCE = 35;
    /// In frames.
    static constexpr int HOLDTIME = static_cast<int>(20 * FRAMESCALE);
    static constexpr int DOUBLETIME = static_cast<int>(27 * FRAMESCALE);

    static inline LayerScreen& screen = perWorld(LayerScreen{});

    Gesture touchGroup = TAPRESET;
    MyWork::Direction flickHoko = MyWork::Direction::DOWN;

    /// Reads the pointer. Call it once a frame, before the queries.
    void task();
    void reset() { touchGroup = TAPRESET; }

    /// Each area is in logical units, and the press must have begun inside it.
    bool tap() { return take(TAP); }
    bool tap(const Rect& area) { return hit(area) && take(TAP); }
    bool flick(MyWork::Direction direction, const Rect& area);
    bool doubleTap(const Rect& area) { return hit(area) && take(TAPD); }
    bool hold(const Rect& area) { return hit(area) && take(HOLD); }
    bool hit(const Rect& area) const;

    /// In pixels from the device's top left.
    static Vec2 getMousePosition();
    /// In logical units.
    static Vec2 getMousePos();

private:
    bool take(Gesture gesture);
    void recogniseRelease();

    /// Frames that the pointer has been down; 0 when it is up or the hold has been reported.
    int holdC = 0;
    /// This press has been reported as a hold, so its release means nothing.
    bool holdOut = false;
    Vec2 downPos;
};

}  // namespace quib
