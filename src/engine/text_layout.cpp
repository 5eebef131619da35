/*
 * Breaks a text into lines greedily, measuring characters as fractions of the font size. When the
 * result overflows its box and a minimum size is set, the whole layout is repeated at smaller
 * sizes until it fits or reaches the minimum; a text that is still too large comes back with
 * `fits` false.
 */
#include "engine/text_layout.h"

#include "engine/services.h"
#include "engine/utf8.h"

namespace quib {
namespace {

/// Rounding must not push out a text that fills its box exactly.
constexpr float SLACK = 0.5f;

bool isJapanese(char32_t c) {
    // Everything from U+2E80 up counts, so Hangul and emoji may be broken between as well.
    return c >= 0x2e80;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view closing =
        U" ,.!?:;)]%、。，．・：；？！ー〜～…）」』】％ぁぃぅぇぉっゃゅょァィゥェォッャュョ｡､｣ｰﾞﾟｧｨｩｪｫｬｭｮｯ";
    constexpr std::u32string_view opening = U"([（「『【｢";
    // This comes before the rule for spaces. As a space is itself in the closing set, a run of
    // spaces can only be broken after its last one.
    if (closing.find(after) != closing.npos || opening.find(before) != opening.npos) return false;
    return before == U' ' || isJapanese(before) || isJapanese(after);
}

/// How many characters of a paragraph go on its first line: at least one.
std::size_t firstLineLength(std::u32string_view paragraph, float ems, bool keep_words, FontMetrics& font) {
    std::size_t last_break = 0;
    float width = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && (keep_words ? paragraph[i - 1] == U' ' : mayBreakBetween(paragraph[i - 1], paragraph[i]))) {
            last_break = i;
        }
        width += font.advance(paragraph[i]);
        // Spaces may overhang, since they are trimmed later. With advances of 0.5 and 2 ems, "ab
        // cd" overflows at "d" and breaks after the space, giving 3. A word with no break is cut
        // where it overflows, but never before its first character, or the caller's loop would not
        // advance.
        if (width > ems && i > 0 && paragraph[i] != U' ') return last_break > 0 ? last_break : i;
    }
    return paragraph.size();
}

TextLayout layOutAt(float font_size, std::u32string_view text, const TextFormat& format, Vec2 box, FontMetrics& font) {
    TextLayout layout{.fontSize = font_size};
    const bool wraps = format.wrap && box.x > 0;
    while (!text.empty()) {
        std::u32string_view line = text.substr(0, text.find(U'\n'));
        if (wraps) line = line.substr(0, firstLineLength(line, (box.x + SLACK) / font_size, format.keepWords, font));
        text.remove_prefix(line.size());
        // Only one line feed is taken, so two in a row leave an empty line between them.
        if (text.starts_with(U'\n')) text.remove_prefix(1);
        while (line.ends_with(U' ')) line.remove_suffix(1);

        float width = 0;
        for (const char32_t c : line) width += font.advance(c) * font_size;
        layout.size.x = std::max(layout.size.x, width);
        // The first line counts its bare font size: three lines at 20 with a spacing of 1.25 make
        // 20 + 25 + 25 = 70.
        layout.size.y += layout.lines.empty() ? font_size : font_size * format.lineSpacing;
        layout.lines.push_back({encodeUtf8(line), width});
    }
    layout.fits = (box.x <= 0 || layout.size.x <= box.x + SLACK) && (box.y <= 0 || layout.size.y <= box.y + SLACK);
    return layout;
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextFormat& format, Vec2 box, FontMetrics& font) {
    const std::u32string characters = decodeUtf8(text);
    TextLayout layout = layOutAt(format.fontSize, characters, format, box, font);
    while (!layout.fits && format.minFontSize > 0 && layout.fontSize > format.minFontSize) {
        // The last step is cut short at the minimum: from 24.5 down to 22 the sizes are 23.5, 22.5
        // and 22.
        layout = layOutAt(std::max(layout.fontSize - 1, format.minFontSize), characters, format, box, font);
    }
    return layout;
}

}  // namespace quib
