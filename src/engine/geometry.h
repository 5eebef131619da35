#pragma once

#include <algorithm>
#include <cmath>

namespace quib {

/// A point, a step or a size in the plane.
struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    float length() const { return std::sqrt(x * x + y * y); }
};

/// The whole screen, in canvas units. The origin is its centre and y grows upward.
inline constexpr Vec2 CANVAS_SIZE{640, 960};

constexpr float radians(float degrees) {
    return degrees * 0.017453292f;
}

/// The unit vector at an angle counted anticlockwise from the right.
inline Vec2 heading(float degrees) {
    return {std::cos(radians(degrees)), std::sin(radians(degrees))};
}

template <class T>
T mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `from` moved towards `to` by at most `step`; it lands on `to` exactly.
inline Vec2 moveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = (to - from).length();
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

/// An upright rectangle, given by the corner with the smallest coordinates and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Rect&) const = default;
    static Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }
    static Rect around(Vec2 centre, Vec2 size) { return between(centre - size / 2, centre + size / 2); }
    Vec2 low() const { return {x, y}; }
    Vec2 high() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 centre() const { return low() + size() / 2; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Rect intersection(const Rect& other) const {
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(high().x, other.high().x), std::min(high().y, other.high().y)});
    }
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
};

/// A map from one space to another: where the two axes and the origin land.
struct Affine {
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Affine placing(Vec2 position, Vec2 scale, float degrees) {
        const Vec2 axis = degrees == 0 ? Vec2{1, 0} : heading(degrees);
        return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
    }
    Vec2 step(Vec2 v) const { return right * v.x + up * v.y; }
    Vec2 operator()(Vec2 point) const { return step(point) + origin; }
    Affine operator*(const Affine& inner) const { return {step(inner.right), step(inner.up), (*this)(inner.origin)}; }

    /// The way back. A space that has collapsed to a line or a point maps everything to its origin.
    Affine inverse() const {
        const float area = right.x * up.y - right.y * up.x;
        if (std::abs(area) < 1e-12f) return {{}, {}, {}};
        const Affine back{Vec2{up.y, -right.y} / area, Vec2{-up.x, right.x} / area};
        return {back.right, back.up, -back.step(origin)};
    }

    /// The smallest upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const {
        const Vec2 across = right * rect.width;
        const Vec2 along = up * rect.height;
        return Rect::around((*this)(rect.centre()),
                            {std::abs(across.x) + std::abs(along.x), std::abs(across.y) + std::abs(along.y)});
    }
};

}  // namespace quib
