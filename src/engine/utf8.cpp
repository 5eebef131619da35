/*
 * Converts between UTF-8 and UTF-32 with the library's unchecked functions, which do not validate
 * what they read.
 */
#include "engine/utf8.h"

#include <utf8/core.h>
#include <utf8/unchecked.h>

#include <iterator>

namespace quib {

std::string repairUtf8(std::string_view text) {
    if (utf8::is_valid(text.begin(), text.end())) return std::string(text);
    std::string sound;
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(sound));
    return sound;
}

std::u32string decodeUtf8(std::string_view text) {
    // The repair must come first: on a truncated sequence the unchecked decoder would read past
    // the end.
    const std::string sound = repairUtf8(text);
    std::u32string characters;
    utf8::unchecked::utf8to32(sound.begin(), sound.end(), std::back_inserter(characters));
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    // Nothing is checked here, so the caller must pass valid code points.
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

}  // namespace quib
