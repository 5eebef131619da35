#pragma once

#include <cstddef>
#include <string_view>

namespace quib::server {

/// Judges the lines of a request's head as they arrive, before httplib reads them. httplib takes a bare LF for the end
/// of a line and then drops the line, keeps a bare CR inside it, and drops a folded line and an empty value; it reads a
/// space before a colon as part of the name. A proxy in front may read any of these otherwise, as it may a name that is
/// not a token or a line with no colon, and so see other headers and frame another body; a head that holds one is not
/// let through.
class HeadLines {
public:
    /// Given all that has arrived so far, returns how much of it httplib may read: all of it, or everything before the
    /// line feed of the first unsound line, which leaves the head unfinished.
    std::size_t soundPart(std::string_view received);

private:
    /// Takes one line without its line feed, and says whether it is sound.
    bool takeLine(std::string_view line);

    std::size_t line_start_ = 0;
    bool on_request_line_ = true;
    /// The head has ended, or it has been found unsound at `sound_part_`.
    bool judged_ = false;
    std::size_t sound_part_ = std::string_view::npos;
};

}  // namespace quib::server
