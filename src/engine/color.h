/*
 * Holds a colour as four floats, opaque white by default, with the arithmetic for mixing and
 * tinting. The operators treat opacity like the other parts and clamp nothing, so results can
 * leave the range.
 */
#pragma once

#include <cstdint>

namespace quib {

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
    // Takes 0xRRGGBB and ignores higher bits: 0xFF8000 gives 1, about 0.5 and 0.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    static constexpr Color grey(float level, float alpha = 1) { return {level, level, level, alpha}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
};

}  // namespace quib
