#pragma once

#include <string_view>

namespace quib {

/// Whether cutting an ASCII text every `length` characters, as quest cards and their popups do, spares every word.
inline bool cutsBetweenWords(std::string_view text, std::size_t length) {
    for (std::size_t cut = length; cut < text.size(); cut += length) {
        if (text[cut - 1] != ' ' && text[cut] != ' ') return false;
    }
    return true;
}

}  // namespace quib
