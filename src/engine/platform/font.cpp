/*
 * Turns a line of text into a coverage mask by stamping glyph masks side by side. `rasterise` asks
 * `advance` for the spacing and `glyph` for the shapes, and both keep what they find. They share
 * one face whose size changes, so each sets the size it needs before using it.
 */
#include "engine/platform/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/error.h"
#include "engine/platform/sdl_handle.h"
#include "engine/utf8.h"

namespace quib {
namespace {

/// Large enough for whole-pixel advances to be exact fractions of the em.
constexpr int MEASURING_SIZE = 256;
// Checked between lines, so a long line may overshoot it.
constexpr std::size_t MAX_CACHED_GLYPHS = 3000;

Mask blank(int width, int height, int margin) {
    Mask mask{width + 2 * margin, height + 2 * margin, margin};
    mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
    return mask;
}

/// Lays `shape` over `target` with its top left pixel at (left, top), at a strength out of 255.
void stamp(Mask& target, const Mask& shape, int left, int top, int strength = 255) {
    // Only the right and bottom edges are clipped; `left` and `top` must not be negative.
    const int columns = std::min(shape.width, target.width - left);
    for (int y = 0; y < std::min(shape.height, target.height - top); ++y) {
        const std::uint8_t* from = shape.coverage.data() + y * shape.width;
        std::uint8_t* to = target.coverage.data() + (top + y) * target.width + left;
        // Keeping the stronger value stops overlapping glyphs, or the many stamps of an outline,
        // from adding up past 255.
        for (int x = 0; x < columns; ++x) to[x] = std::max<std::uint8_t>(to[x], from[x] * strength / 255);
    }
}

/// The shape swept over a disc with a soft edge, which gives an outline round joins.
Mask fatten(const Mask& shape, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    Mask fat = blank(shape.width, shape.height, reach);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Full strength up to the radius, then a fade over one pixel: with a radius of 1.5, an
            // offset of (1, 1) counts fully and (2, 0) by half.
            const double strength = std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0);
            if (strength > 0) stamp(fat, shape, reach + dx, reach + dy, static_cast<int>(strength * 255));
        }
    }
    return fat;
}

}  // namespace

Font::Font(const std::string& file) {
    if (TTF_Init() != 0) fail("the font library cannot be started: {}", TTF_GetError());
    face_ = TTF_OpenFont(file.c_str(), size_ = MEASURING_SIZE);
    if (!face_) {
        // No destructor follows a throwing constructor, so the library is shut down here.
        TTF_Quit();
        fail("{} cannot be read", file);
    }
    TTF_SetFontHinting(face_, TTF_HINTING_NONE);
}

Font::~Font() {
    TTF_CloseFont(face_);
    TTF_Quit();
}

void Font::setSize(int pixels) {
    if (pixels != size_) TTF_SetFontSize(face_, size_ = pixels);
}

float Font::advance(char32_t character) {
    const auto [entry, is_new] = advances_.try_emplace(character);
    if (is_new) {
        int pixels = 0;
        setSize(MEASURING_SIZE);
        TTF_GlyphMetrics32(face_, character, nullptr, nullptr, nullptr, nullptr, &pixels);
        // Kept as a fraction of the em, so one measurement serves every size: 128 pixels here is
        // 0.5, or 20 at size 40.
        entry->second = static_cast<float>(pixels) / MEASURING_SIZE;
    }
    return entry->second;
}

const Mask& Font::glyph(char32_t character, int pixels, int quarter_spread) {
    const auto [entry, is_new] = glyphs_.try_emplace({character, pixels, quarter_spread});
    Mask& mask = entry->second;
    if (!is_new) return mask;
    // The plain glyph is fetched through the same cache and then fattened. `mask` is assigned
    // after that inner call has added its own entry, so `glyphs_` must keep references valid
    // across insertions.
    if (quarter_spread > 0) return mask = fatten(glyph(character, pixels, 0), static_cast<float>(quarter_spread) / 4);

    setSize(pixels);
    const SurfaceHandle surface(TTF_RenderGlyph32_Blended(face_, character, {255, 255, 255, 255}));
    // The entry stays in the cache, so the character is not tried again.
    if (!surface) return mask;  // A character without a shape.
    mask = blank(surface->w, surface->h, 0);
    for (int y = 0; y < mask.height; ++y) {
        const auto* row = static_cast<const std::uint32_t*>(surface->pixels) + y * surface->pitch / 4;
        // The blended surface is ARGB, and its top byte is the alpha.
        for (int x = 0; x < mask.width; ++x) mask.coverage[y * mask.width + x] = row[x] >> 24;
    }
    return mask;
}

Mask Font::rasterise(std::string_view line, float pixels, float spread) {
    // Clearing is done before any glyph is fetched, because it would invalidate the references
    // that `glyph` returns.
    if (glyphs_.size() > MAX_CACHED_GLYPHS) glyphs_.clear();
    const std::u32string characters = decodeUtf8(line);
    const int size = std::max(1, static_cast<int>(std::lround(pixels)));
    // Quarter steps let close spreads share a cached glyph: 1.3 becomes 5 quarters, or 1.25
    // pixels.
    const int quarter_spread = static_cast<int>(std::lround(spread * 4));

    float width = 0;
    for (const char32_t c : characters) width += advance(c) * pixels;
    // The extra pixels leave room for rounding, and a clear rim for filtering.
    Mask mask = blank(static_cast<int>(width) + 2, size + 2, (quarter_spread + 3) / 4 + 1);
    float pen = 0;
    for (const char32_t c : characters) {
        const Mask& shape = glyph(c, size, quarter_spread);
        // Takes off the margin that a fattened glyph already has, which leaves the clear rim: a
        // spread of 1.25 has margins of 3 and 2, so 1 remains.
        const int inset = mask.margin - shape.margin;
        // Only the stamped position is rounded, not the pen, so errors do not build up: advances
        // of 10.4 land on 0, 10, 21 and 31.
        stamp(mask, shape, inset + static_cast<int>(std::lround(pen)), inset);
        pen += advance(c) * pixels;
    }
    return mask;
}

}  // namespace quib
