#pragma once

#include <array>
#include <cstring>
#include <optional>
#include <string_view>

namespace quib::server {

/// A player's name that is safe to put in a list. It holds its own bytes, so an entrant costs the same memory whatever
/// it is called.
class Name {
public:
    /// Nothing for a text that is blank, too wide or not UTF-8, or holds a control character: a tab or a line feed
    /// would forge lines in other players' lists.
    static std::optional<Name> parse(std::string_view text);
    /// The same for a name that an account already has, which may be blank: names that draw nothing were taken once,
    /// and their players keep them.
    static std::optional<Name> parseTaken(std::string_view text);

    std::string_view text() const { return {bytes_.data(), ::strnlen(bytes_.data(), MAX_BYTES)}; }

private:
    /// In half-width characters.
    static constexpr int MAX_WIDTH = 20;
    /// Half-width katakana take the most bytes for their width.
    static constexpr int MAX_BYTES = 3 * MAX_WIDTH;

    Name() = default;

    /// Padded with zeros, which no name holds.
    std::array<char, MAX_BYTES> bytes_{};
};

}  // namespace quib::server
