#pragma once

#include <string>
#include <string_view>

#include "engine/sprite.h"

namespace quib {

/// Draws numbers on the logical screen from a strip of the ten digits. A minus sign leaves its place empty.
class MyImageNum {
public:
    void load(const std::string& path);

    /// From (x, y) to the right.
    void draw(int number, float x, float y) const;
    /// Right-aligned in that many places. A longer number shows its last digits.
    void draw(int number, float x, float y, int digits) const;
    /// The same, with zeros in the empty places.
    void drawZero(int number, float x, float y, int digits) const;

private:
    void drawPlaces(std::string_view places, float x, float y) const;

    Sprite img;
};

}  // namespace quib
