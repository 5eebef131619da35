#include "server/name.h"

#include <utf8.h>

namespace quib::server {
namespace {

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

/// The spaces of every width, down to none. The game holds the same list, to call a name blank before it sends it.
bool isSpace(char32_t c) {
    constexpr std::u32string_view OTHERS = U" \u00a0\u1680\u2028\u2029\u202f\u205f\u2060\u3000\ufeff";
    return (c >= U'\u2000' && c <= U'\u200d') || OTHERS.find(c) != OTHERS.npos;
}

/// As the game measures it, which is by 16-bit units: a character that needs two of them counts twice.
int widthOf(char32_t c) {
    const bool half_width = c < 0x7F || c == U'¥' || c == U'‾' || (c >= U'｡' && c <= U'ﾟ');
    if (half_width) return 1;
    return c > 0xFFFF ? 4 : 2;
}

}  // namespace

std::optional<Name> Name::parse(std::string_view text) {
    if (text.size() > MAX_BYTES || !utf8::is_valid(text.begin(), text.end())) return std::nullopt;

    int width = 0;
    bool blank = true;
    for (auto at = text.begin(); at != text.end();) {
        const char32_t c = utf8::unchecked::next(at);
        if (isControl(c)) return std::nullopt;
        width += widthOf(c);
        blank = blank && isSpace(c);
    }
    if (blank || width > MAX_WIDTH) return std::nullopt;

    Name name;
    text.copy(name.bytes_.data(), MAX_BYTES);
    return name;
}

}  // namespace quib::server
