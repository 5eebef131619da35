/*
 * Converts pictures and glyph masks to pixels with premultiplied alpha, and works on those pixels
 * in memory. Decoding brings every PNG to one RGBA layout before the colours are weighted, so the
 * other methods need to know only that layout.
 */
#include "engine/platform/bitmap.h"

#include <SDL_image.h>

#include "engine/error.h"
#include "engine/platform/font.h"
#include "engine/platform/sdl_handle.h"
#include "engine/sprite.h"

namespace quib {

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

Bitmap::Bitmap(const Picture& picture) {
    SDL_RWops* source = picture.file.empty()
                            ? SDL_RWFromConstMem(picture.bytes.data(), static_cast<int>(picture.bytes.size()))
                            : SDL_RWFromFile(picture.file.c_str(), "rb");
    // SDL_image closes the source itself, even when decoding fails. A source that could not be
    // opened becomes a null surface and ends in the same error as a damaged PNG.
    SurfaceHandle surface(source ? IMG_LoadTyped_RW(source, /*freesrc=*/1, "PNG") : nullptr);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) fail("the picture {} cannot be read: {}", picture.path, SDL_GetError());

    *this = Bitmap(surface->w, surface->h);
    Pixel* to = pixels.data();
    for (int y = 0; y < height; ++y) {
        // The pitch is in bytes and may include padding, so a row's start cannot be worked out
        // from the width.
        const Pixel* from = static_cast<const Pixel*>(surface->pixels) + y * surface->pitch / 4;
        for (int x = 0; x < width; ++x) {
            const Pixel p = from[x];
            // Rounds down: a channel of 200 at alpha 128 becomes 100.
            const auto weigh = [&](int channel) { return static_cast<std::uint8_t>(channel * p.a / 255); };
            *to++ = p.a == 255 ? p : Pixel{weigh(p.r), weigh(p.g), weigh(p.b), p.a};
        }
    }
}

Bitmap::Bitmap(const Mask& mask) : width(mask.width), height(mask.height) {
    pixels.reserve(mask.coverage.size());
    for (const std::uint8_t a : mask.coverage) pixels.push_back({a, a, a, a});
}

Bitmap Bitmap::halved() const {
    // Odd sizes round up, so 5 columns become 3. The last column or row is then paired with
    // itself, which keeps the reads inside the picture.
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    Pixel* to = half.pixels.data();
    for (int y = 0; y < height; y += 2) {
        const Pixel* upper = pixels.data() + y * width;
        const Pixel* lower = y + 1 < height ? upper + width : upper;
        for (int x = 0; x < width; x += 2) {
            const int right = std::min(x + 1, width - 1);
            const auto mean = [&](std::uint8_t Pixel::*c) {
                return static_cast<std::uint8_t>((upper[x].*c + upper[right].*c + lower[x].*c + lower[right].*c) / 4);
            };
            *to++ = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

void Bitmap::whiten() {
    // Premultiplied white has its alpha in every channel.
    for (Pixel& p : pixels) p = {p.a, p.a, p.a, p.a};
}

void Bitmap::divideByAlpha() {
    // A clear pixel takes the colour of the one before it, or filtering would darken the edges of bright shapes.
    Pixel last{255, 255, 255, 0};
    for (Pixel& p : pixels) {
        // Runs only where alpha is not 0. A premultiplied channel is no larger than its alpha, so
        // the result fits a byte; what rounding took is not regained, and 100 at alpha 128 gives
        // 199.
        const auto restore = [&](int channel) { return static_cast<std::uint8_t>(channel * 255 / p.a); };
        p = last = p.a == 0 ? Pixel{last.r, last.g, last.b, 0} : Pixel{restore(p.r), restore(p.g), restore(p.b), p.a};
    }
}

void Bitmap::savePng(const std::string& file) {
    // The surface borrows `pixels` without copying them, so they must stay in place until the file
    // is written.
    const SurfaceHandle view(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!view || IMG_SavePNG(view.get(), file.c_str()) != 0) fail("{} cannot be written", file);
}

}  // namespace quib
