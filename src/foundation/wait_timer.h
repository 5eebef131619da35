#pragma once

#include <algorithm>

namespace quib {

/// Counts a pause down in frame time.
class WaitTimer {
public:
    void set(float seconds) {
        length_ = seconds;
        elapsed_ = 0;
    }
    void clear() { set(0); }
    void tick(float dt) { elapsed_ = std::min(elapsed_ + dt, length_); }
    bool isEnd() const { return elapsed_ >= length_; }
    /// From 0 when set to 1 at the end.
    float progress() const { return isEnd() ? 1 : elapsed_ / length_; }

private:
    float length_ = 0;
    float elapsed_ = 0;
};

}  // namespace quib
