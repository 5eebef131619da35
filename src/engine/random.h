#pragma once

#include <cstdint>

namespace quib {

/// A source of chance. Rules take one by reference, so that a test can script their rolls.
class Random {
public:
    virtual ~Random() = default;

    /// A whole number with low <= r < high; `low` when there is none.
    virtual int range(int low, int high) = 0;
    /// A real number from low to high, both included.
    virtual float real(float low, float high) = 0;

    int below(int count) { return range(0, count); }
    /// True when a roll from 0 to 99 is below the percentage.
    bool chance(int percent) { return below(100) < percent; }
};

/// The SplitMix64 generator: the same sequence for a seed on every machine.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    int range(int low, int high) override {
        const std::uint64_t roll = next();
        if (high <= low) return low;
        const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
        return static_cast<int>(low + static_cast<std::int64_t>(roll % count));
    }

    float real(float low, float high) override {
        constexpr std::uint64_t steps = (1 << 24) - 1;
        return low + (high - low) * (static_cast<float>(next() & steps) / steps);
    }

private:
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

    std::uint64_t state_;
};

}  // namespace quib
