#pragma once

#include <string>

#include "engine/geometry.h"

namespace quib {

/// A PNG that is only decoded when somebody draws it. `Resources` owns it.
struct Picture {
    /// The bake renders this many pixels for each canvas unit.
    static constexpr float PIXELS_PER_UNIT = 2;
    static constexpr float DRAFT_PIXELS_PER_UNIT = 0.5f;

    std::string path;
    /// Either the file that holds the PNG, or its bytes.
    std::string file;
    std::string bytes;
    /// The file of a coarse copy, which a small picture does without.
    std::string draft;
    Vec2 size;

    float pixelCount() const { return size.x * size.y * PIXELS_PER_UNIT * PIXELS_PER_UNIT; }
};

/// A cheap handle to a picture; null when the resource is missing.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const Picture* picture) : picture_(picture) {}

    bool operator==(const Sprite&) const = default;
    explicit operator bool() const { return picture_ != nullptr; }
    const Picture* picture() const { return picture_; }
    /// The native size, in canvas units.
    Vec2 size() const { return picture_ ? picture_->size : Vec2{}; }
    std::string path() const { return picture_ ? picture_->path : std::string(); }

private:
    const Picture* picture_ = nullptr;
};

}  // namespace quib
