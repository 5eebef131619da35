/*
 * Stores named values as text and converts them on the way in and out. Typed setters reduce their
 * values to one string and append it; typed getters find that string through `getS`, a search from
 * the front, and parse it. The whole list can be written as one text and rebuilt from it.
 */
#include "state/my_hash.h"

#include <fmt/format.h>

#include "engine/error.h"
#include "foundation/my_work.h"

namespace quib {
namespace {

/// Unlike `MyWork::split` it trims nothing, so a value comes back as it was set.
std::vector<std::string> cut(std::string_view text, char separator) {
    // Starting with one piece keeps empty ones: "a,,b" gives three pieces, and an empty text gives
    // a single empty one.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

int number(std::string_view text, std::string_view name) {
    const auto parsed = MyWork::parseInt(text);
    if (!parsed) fail("the value of \"{}\" is not numeric", name);
    return *parsed;
}

}  // namespace

void MyHash::set(std::string name, const std::vector<int>& values) {
    set(std::move(name), fmt::to_string(fmt::join(values, ",")));
}

void MyHash::set(std::string name, const std::vector<std::string>& texts) {
    set(std::move(name), fmt::to_string(fmt::join(texts, ",")));
}

// {true, false, true} becomes "101": with no separator, `getBA` reads one character per flag.
void MyHash::setB(std::string name, const std::vector<bool>& values) {
    std::string digits;
    for (bool value : values) digits += value ? '1' : '0';
    set(std::move(name), std::move(digits));
}

std::optional<std::string> MyHash::getS(std::string_view name) const {
    for (const auto& [key, value] : data) {
        if (key == name) return value;
    }
    return std::nullopt;
}

int MyHash::get(std::string_view name) const {
    return number(require(name), name);
}

std::vector<bool> MyHash::getBA(std::string_view name) const {
    std::vector<bool> values;
    for (char digit : require(name)) values.push_back(number({&digit, 1}, name) != 0);
    return values;
}

std::optional<std::vector<int>> MyHash::gets(std::string_view name) const {
    const auto text = getS(name);
    if (!text) return std::nullopt;
    std::vector<int> values;
    for (const auto& piece : cut(*text, ',')) values.push_back(number(piece, name));
    return values;
}

std::optional<std::vector<std::string>> MyHash::getsS(std::string_view name) const {
    const auto text = getS(name);
    // An empty list and a list of one empty string are both stored as "", so both read back as
    // nothing.
    if (!text || text->empty()) return std::nullopt;
    return cut(*text, ',');
}

std::string MyHash::getSavesData() const {
    std::string text;
    // Each pair adds at least its ";", so `text` is empty only before the first. Pairs a=1 and b=2
    // give "a;1;b;2".
    for (const auto& [name, value] : data) text += fmt::format("{}{};{}", text.empty() ? "" : ";", name, value);
    return text;
}

void MyHash::setSavesData(std::string_view text) {
    // The empty text is the form of an empty store.
    const auto pieces = text.empty() ? std::vector<std::string>() : cut(text, ';');
    // Checked before `clear`, so the old pairs survive a failure: "a;1;b" cuts into three pieces
    // and stops here.
    if (pieces.size() % 2 != 0) fail("the last name of a hash store's text has no value");
    data.clear();
    for (std::size_t i = 0; i < pieces.size(); i += 2) set(pieces[i], pieces[i + 1]);
}

std::string MyHash::require(std::string_view name) const {
    auto text = getS(name);
    if (!text) fail("the hash store has no \"{}\"", name);
    return std::move(*text);
}

}  // namespace quib
