#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/services.h"

struct _TTF_Font;

namespace quib {

/// How much of each pixel a shape covers, row by row from the top.
struct Mask {
    int width = 0;
    int height = 0;
    /// The shape's own top left lies this many pixels in from both edges.
    int margin = 0;
    std::vector<std::uint8_t> coverage;
};

/// The game's typeface: its measures, and lines of it rasterised at any size.
class Font : public FontMetrics {
public:
    explicit Font(const std::string& file);
    ~Font() override;

    float advance(char32_t character) override;
    /// A line `pixels` high with its glyphs fattened by `spread` pixels. Glyphs sit where `advance` says.
    Mask rasterise(std::string_view line, float pixels, float spread);

private:
    const Mask& glyph(char32_t character, int pixels, int quarter_spread);
    void setSize(int pixels);

    _TTF_Font* face_;
    int size_ = 0;
    std::unordered_map<char32_t, float> advances_;
    std::map<std::tuple<char32_t, int, int>, Mask> glyphs_;
};

}  // namespace quib
