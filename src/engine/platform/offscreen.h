#pragma once

#include <memory>
#include <string>

#include "engine/platform/bitmap.h"

namespace quib {

class Font;
class World;

/// Draws a world into memory, with no window and no graphics card.
class Offscreen {
public:
    explicit Offscreen(Font& font, Loading loading = Loading::WAIT);
    ~Offscreen();

    void render(World& world);
    /// Writes the last frame, one pixel a canvas unit.
    void savePng(const std::string& file) const;
    long linesRasterised() const;

private:
    struct Target;
    std::unique_ptr<Target> target_;
};

}  // namespace quib
