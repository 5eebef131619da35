#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quib {

struct Mask;
struct Picture;

/// What a frame does about a new picture that it has no time to decode: wait for it, or show its draft while another
/// thread decodes it.
enum class Loading { WAIT, DRAFT };

/// Pixels in memory, row by row from the top. The colours are multiplied by their alpha, so that they can be averaged.
struct Bitmap {
    struct Pixel {
        std::uint8_t r, g, b, a;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap(int width, int height);
    /// Decodes the PNG; an error when it is damaged.
    explicit Bitmap(const Picture& picture);
    /// White, in the shape of the mask.
    explicit Bitmap(const Mask& mask);

    Bitmap halved() const;
    /// Keeps the shape and makes it white.
    void whiten();
    /// Takes the alpha back out of the colours, for a renderer that cannot blend them as they are.
    void divideByAlpha();
    void savePng(const std::string& file);
};

}  // namespace quib
