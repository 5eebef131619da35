#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace quib {

class FontMetrics;

/// How a text is set in its box.
struct TextFormat {
    float fontSize = 24;
    /// Above 0, a text that does not fit is set smaller, down to this size.
    float minFontSize = 0;
    /// From one line to the next, as a multiple of the font size.
    float lineSpacing = 1.25f;
    bool wrap = true;
    /// Wraps only after spaces, in any language: for a list whose entries must stay whole.
    bool keepWords = false;

    bool operator==(const TextFormat&) const = default;
};

/// A text broken into lines.
struct TextLayout {
    struct Line {
        std::string text;
        float width;
    };

    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 size;
    bool fits = true;
};

/// Breaks between words in English, and anywhere but before closing punctuation in Japanese. A line feed at the very
/// end adds no line. A side of the box that is 0 sets no limit.
TextLayout layOutText(std::string_view text, const TextFormat& format, Vec2 box, FontMetrics& font);

}  // namespace quib
