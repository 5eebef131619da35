#pragma once

#include <cstdint>
#include <limits>

// Arithmetic for the game's formulas. A loaded record may hold any number, so nothing here overflows: a result stops
// at the ends of `int`, and a division by zero gives 0.

namespace quib {

constexpr int saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    if (value > Limits::max()) return Limits::max();
    return value < Limits::min() ? Limits::min() : static_cast<int>(value);
}

constexpr int safeAdd(int a, int b) {
    return saturate(std::int64_t{a} + b);
}

constexpr int safeSub(int a, int b) {
    return saturate(std::int64_t{a} - b);
}

constexpr int safeMul(int a, int b) {
    return saturate(std::int64_t{a} * b);
}

/// Truncates toward zero.
constexpr int safeDiv(int a, int b) {
    return b == 0 ? 0 : saturate(std::int64_t{a} / b);
}

constexpr float safeDiv(float a, float b) {
    return b == 0 ? 0 : a / b;
}

/// percent x whole / 100, truncated toward zero.
constexpr int percentOf(int percent, int whole) {
    return saturate(std::int64_t{percent} * whole / 100);
}

/// Truncates toward zero. What is not a number gives 0.
constexpr int truncToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max()) return Limits::max();
    if (value <= Limits::min()) return Limits::min();
    return value == value ? static_cast<int>(value) : 0;
}

}  // namespace quib
