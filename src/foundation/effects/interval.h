#pragma once

#include <cmath>

namespace quib {

/// Tells an effect each time that another period has gone by.
class Interval {
public:
    /// What is left over counts towards the next period, so that the beat is the same at any frame rate.
    bool elapses(float dt, float period) {
        seconds_ += dt;
        if (seconds_ < period) return false;
        seconds_ = period > 0 ? std::fmod(seconds_, period) : 0;
        return true;
    }

private:
    float seconds_ = 0;
};

}  // namespace quib
