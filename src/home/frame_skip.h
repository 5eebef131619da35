#pragma once

namespace quib {

/// Throttles a refresh to every so many frames.
class FrameSkip {
public:
    explicit FrameSkip(int period) : period_(period) {}

    /// Counts a frame; true on the last of each period.
    bool isDue() {
        if (++count_ < period_) return false;
        count_ = 0;
        return true;
    }

private:
    int period_;
    int count_ = 0;
};

}  // namespace quib
