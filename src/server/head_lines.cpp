#include "server/head_lines.h"

#include <algorithm>
#include <utility>

namespace quib::server {
namespace {

constexpr std::string_view BLANKS = " \t";
constexpr std::string_view TOKEN_MARKS = "!#$%&'*+-.^_`|~";

bool isTokenChar(char c) {
    const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return alphanumeric || TOKEN_MARKS.find(c) != std::string_view::npos;
}

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view name, std::string_view lower_case_name) {
    return std::ranges::equal(name, lower_case_name, {}, lowerCase);
}

}  // namespace

std::size_t HeadLines::soundPart(std::string_view received) {
    while (!judged_) {
        const std::size_t line_feed = received.find('\n', line_start_);
        // httplib does nothing with a line before its end.
        if (line_feed == std::string_view::npos) break;
        if (!takeLine(received.substr(line_start_, line_feed - line_start_))) {
            judged_ = true;
            sound_part_ = line_feed;
        }
        line_start_ = line_feed + 1;
    }
    return std::min(sound_part_, received.size());
}

bool HeadLines::takeLine(std::string_view line) {
    // A proxy may end a line at a bare CR, or at a bare LF, where httplib drops a header line. httplib refuses a
    // request line that ends in a bare LF by itself, and so answers it.
    const bool ends_whole = line.ends_with('\r');
    if (ends_whole) line.remove_suffix(1);
    if (line.find('\r') != std::string_view::npos) return false;
    if (std::exchange(on_request_line_, false)) return true;
    if (!ends_whole) return false;
    // The body is not ours to judge.
    if (line.empty()) {
        judged_ = true;
        return true;
    }
    // A name is a token, and nothing else. A proxy may join a folded line, which starts with a blank, to the one above
    // it, strip a byte that no token holds from a name, or read a line with no colon as it pleases.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view name = line.substr(0, colon);
    if (name.empty() || !std::ranges::all_of(name, isTokenChar)) return false;
    // What frames the body must not be there for the proxy and gone for httplib, which drops an empty value, nor read
    // otherwise by the two: httplib decodes %-escapes in a value, and so reads "%31%39" as a length.
    std::string_view value = line.substr(colon + 1);
    value.remove_prefix(std::min(value.find_first_not_of(BLANKS), value.size()));
    value.remove_suffix(value.size() - (value.find_last_not_of(BLANKS) + 1));
    if (sameName(name, "content-length")) {
        return !value.empty() && std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
    }
    return !sameName(name, "transfer-encoding") || !value.empty();
}

}  // namespace quib::server
