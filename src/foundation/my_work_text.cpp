/*
 * Splits, trims, measures and parses UTF-8 text, and loads tables from resource text. Lengths come
 * in two measures: unitsOf counts 16-bit units, while widthOf counts display columns for lengthB
 * and strCut. cut does the raw splitting for split, split2 and splitNumEnglish, and its pieces are
 * views that live only as long as the text they came from. loadRTextData splits twice, first into
 * lines and then into cells.
 */
#include <charconv>

#include "engine/error.h"
#include "engine/utf8.h"
#include "engine/world.h"
#include "foundation/my_work.h"

namespace quib {
namespace {

constexpr std::size_t MAX_ROWS = 500;
constexpr std::size_t MAX_COLUMNS = 100;
/// A line of this many units or fewer is not a row.
constexpr int SHORT_LINE = 4;

/// How many 16-bit units a character takes.
int unitsOf(char32_t c) {
    // Characters above U+FFFF need a surrogate pair in UTF-16.
    return c > 0xffff ? 2 : 1;
}

int unitsOf(std::string_view text) {
    int units = 0;
    for (const char32_t c : decodeUtf8(text)) units += unitsOf(c);
    return units;
}

int widthOf(char32_t c) {
    // ASCII, the yen sign, the overline and half-width katakana take one column. Others take two,
    // or four when they need a surrogate pair.
    const bool narrow = c <= 0x7e || c == 0xa5 || c == 0x203e || (c >= 0xff61 && c <= 0xff9f);
    return narrow ? 1 : 2 * unitsOf(c);
}

/// The pieces between occurrences of the separator, as they stand.
std::vector<std::string_view> cut(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty separator leaves the text in one piece. Otherwise n separators give n + 1 pieces,
    // some of them possibly empty.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace

std::string MyWork::loadRText(const std::string& path) {
    return world().resources.text(path);
}

MyWork::Table MyWork::loadRTextData(const std::string& path, std::string_view kugiri) {
    Table table;
    for (const std::string& line : split(loadRText(path), "\n")) {
        // The slashes drop a line wherever they stand in it, so no cell can contain them.
        if (line.find("//") != line.npos || unitsOf(line) <= SHORT_LINE) continue;
        const std::vector<std::string> cells = split(line, kugiri);
        if (table.size() == MAX_ROWS) fail("{} has more than {} rows", path, MAX_ROWS);
        // The row number in the message counts from 0 and leaves out skipped lines.
        if (cells.size() > MAX_COLUMNS) fail("{}: row {} has more than {} cells", path, table.size(), MAX_COLUMNS);
        table.emplace_back(cells.begin(), cells.end());
    }
    // The last row sets the width of the table: shorter rows are padded and longer ones cut. With
    // no rows the loop does not run, so back() is not called on an empty table.
    for (auto& row : table) row.resize(table.back().size());
    return table;
}

std::vector<std::string> MyWork::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // Only the first character of the separator counts, so ", " splits at each comma. Empty pieces
    // are kept, which holds the cells of a table in their columns.
    for (const auto piece : cut(text, encodeUtf8(decodeUtf8(separator).substr(0, 1)))) pieces.push_back(trim(piece));
    return pieces;
}

std::vector<std::string> MyWork::split2(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (const auto piece : cut(text, separator)) {
        // The test comes before the trim, so a piece made only of spaces survives as an empty
        // string.
        if (!piece.empty()) pieces.push_back(trim(piece));
    }
    return pieces;
}

std::string MyWork::trim(std::string_view text) {
    constexpr std::string_view SPACES[]{" ", "\t", "\r", "\n", "\v", "\f", "\u00a0", "\u3000"};
    // One pass takes at most one of each kind from either end, so passes repeat until the size
    // stops changing.
    for (std::size_t length = 0; length != text.size();) {
        length = text.size();
        for (const auto space : SPACES) {
            if (text.starts_with(space)) text.remove_prefix(space.size());
            if (text.ends_with(space)) text.remove_suffix(space.size());
        }
    }
    return std::string(text);
}

std::string MyWork::trimSuper(std::string_view text) {
    std::string kept(text);
    // Tabs and line breaks go even from the middle of the text. The unsigned parameter matters: as
    // signed chars, the bytes of multi-byte characters would be negative and be erased too.
    std::erase_if(kept, [](unsigned char byte) { return byte < 0x20; });
    return kept;
}

int MyWork::lengthB(std::string_view text) {
    int width = 0;
    for (const char32_t c : decodeUtf8(text)) width += widthOf(c);
    return width;
}

std::string MyWork::strCut(std::string_view text, int width) {
    std::u32string kept;
    for (const char32_t c : decodeUtf8(text)) {
        // It stops at the first character that does not fit, so the result is a prefix of the
        // text. Width 3 keeps one two-column character and leaves a column unused.
        if (widthOf(c) > width) break;
        width -= widthOf(c);
        kept += c;
    }
    return encodeUtf8(kept);
}

std::vector<std::string> MyWork::splitNum(std::string_view text, int n) {
    if (n <= 0) fail("a text cannot be cut into pieces of {}", n);
    // The extra piece takes the remainder, so 7 units by 3 give 3 pieces. An exact multiple ends
    // with an empty piece, and an empty text gives just that one.
    std::vector<std::string> pieces(static_cast<std::size_t>(unitsOf(text) / n + 1));
    int position = 0;
    // A character that straddles a cut stays whole in the piece where it starts.
    for (const char32_t c : decodeUtf8(text)) {
        pieces[position / n] += encodeUtf8({&c, 1});
        position += unitsOf(c);
    }
    return pieces;
}

std::vector<std::string> MyWork::splitNumEnglish(std::string_view text, int length) {
    std::vector<std::string> lines(1);
    for (const auto word : cut(text, " ")) {
        // Each word brings a leading space that counts towards the length. With length 5, "ab cd
        // e" becomes " ab" and " cd e". A word that is too long by itself is not cut.
        if (unitsOf(lines.back()) + 1 + unitsOf(word) > length) lines.emplace_back();
        lines.back().append(" ").append(word);
    }
    return lines;
}

std::string MyWork::zero(int x, int digits) {
    // A number wider than `digits` is kept whole; 7 in three digits gives "007".
    return fmt::format("{:0>{}}", std::to_string(x), std::max(digits, 1));
}

std::optional<int> MyWork::parseInt(std::string_view text) {
    const std::string trimmed = trim(text);
    const char* end = trimmed.data() + trimmed.size();
    // from_chars takes a minus sign but no plus, so one plus is stepped over. In "+-5" it stays
    // and makes the parse fail.
    const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    int value = 0;
    const auto [stop, error] = std::from_chars(trimmed.data() + plus, end, value);
    // The whole trimmed text has to be a number that fits an int: "12a", an empty text and an
    // overflow all give no value.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

void MyWork::log(const std::string& text) {
    writeLog(text);
}

}  // namespace quib
