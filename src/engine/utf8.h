#pragma once

#include <string>
#include <string_view>

namespace quib {

/// The characters of a text. Bytes that are not UTF-8 read as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
/// The text with whatever is not UTF-8 replaced by U+FFFD.
std::string repairUtf8(std::string_view text);

}  // namespace quib
