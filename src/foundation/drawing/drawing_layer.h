#pragma once

// The older drawing layer counts in a logical screen of 320 x 480 units, from its top left, with y growing downward.

namespace quib {

/// What the layer multiplies its frame counts by.
inline constexpr float FRAMESCALE = 1;

/// How the logical screen lies on the device's. `MyCamera` publishes it; until then it describes the bare canvas.
struct LayerScreen {
    static constexpr int scWbase = 320;
    static constexpr int scHbase = 480;

    /// The device's size in pixels.
    int scW = 640;
    int scH = 960;
    /// Pixels for each unit across and down, when the logical screen is as wide as the device.
    float moW = 2;
    float moH = 2;
    /// Pixels above the logical screen.
    float baseY = 0;
    /// Pixels for each unit, when the logical screen is fitted between bars.
    float scale = 2;
};

}  // namespace quib
