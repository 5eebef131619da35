/*
 * Writes field values as JSON text and reads them back from a parsed tree. Writing appends to one
 * growing string, whose last character tells whether a comma is due. Reading starts with parse and
 * descends through member and element, which hand out small readers that point into the tree. The
 * tree and the list of deferred changes must therefore outlive the readers.
 */
#include "state/json_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/error.h"

namespace quib {
namespace {

/// `TilePos` belongs to a layer that knows nothing of JSON.
struct StoredPos : MyWork::TilePos {
    void listFields(JsonFields& fields) {
        fields.field("x", x);
        fields.field("y", y);
    }
};

template <class Number>
void appendNumber(std::string& text, Number value) {
    // The longest results are 24 characters for a double and 20 for a 64-bit integer, so to_chars
    // cannot run out of room and its error code needs no check.
    char digits[32];
    text.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

}  // namespace

void JsonWriter::key(std::string_view name) {
    // The text must not be empty here; the record writer puts the opening brace in first. Right
    // after that brace no comma is due.
    if (text.back() != '{') text += ',';
    text += '"';
    text += name;
    text += "\":";
}

void JsonWriter::write(std::int64_t value) {
    appendNumber(text, value);
}

void JsonWriter::write(float value) {
    const std::size_t start = text.size();
    // JSON has no word for infinity, and a text that cannot be read back would cost the player the whole record.
    appendNumber(text, std::isfinite(value) ? double{value} : 0.0);
    // Other readers tell a real number from an integer by its form.
    if (text.find_first_of(".e", start) == std::string::npos) text += ".0";
}

void JsonWriter::write(const std::string& value) {
    // Bytes that are not valid UTF-8 are written as the replacement character; the library's
    // default is to throw, which would stop the whole write.
    text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonWriter::write(MyWork::TilePos value) {
    write(StoredPos{value});
}

std::shared_ptr<const nlohmann::json> JsonReader::parse(std::string_view text) {
    // The parser's own messages quote the text, which may hold a password.
    try {
        auto tree = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
        if (!tree->is_object()) fail("the text is not a JSON object");
        return tree;
    } catch (const nlohmann::json::parse_error& error) {
        fail("the text stops being JSON at byte {}", error.byte);
    } catch (const nlohmann::json::out_of_range&) {
        // An example is 1e999, which no double can hold.
        fail("the text holds a number that is too large");
    }
}

std::optional<JsonReader> JsonReader::member(std::string_view name) const {
    const auto found = value_->find(name);
    if (found == value_->end()) return std::nullopt;
    return JsonReader(*found, name, *deferred_);
}

void JsonReader::read(bool& field) const {
    if (!value_->is_boolean()) refuse("true or false");
    field = value_->get<bool>();
}

void JsonReader::read(int& field) const {
    std::int64_t wide = 0;
    read(wide);
    // Reading through 64 bits first lets 3000000000 be refused here instead of being cut down to a
    // wrong int.
    if (!std::in_range<int>(wide)) refuse("a 32-bit integer");
    field = static_cast<int>(wide);
}

void JsonReader::read(std::int64_t& field) const {
    // The library counts unsigned numbers as integers too, so without this test
    // 9223372036854775808 would pass and turn negative.
    const bool too_large = value_->is_number_unsigned() && !std::in_range<std::int64_t>(value_->get<std::uint64_t>());
    if (!value_->is_number_integer() || too_large) refuse("an integer");
    field = value_->get<std::int64_t>();
}

void JsonReader::read(float& field) const {
    if (!value_->is_number()) refuse("a number");
    const auto wide = value_->get<double>();
    // Converting a double beyond float's range is undefined, so 1e39 has to be refused before the
    // cast.
    if (std::abs(wide) > std::numeric_limits<float>::max()) refuse("a single-precision number");
    field = static_cast<float>(wide);
}

void JsonReader::read(std::string& field) const {
    // Null reads as an empty text and replaces the old value, unlike a null record, which leaves
    // its fields alone.
    if (!value_->is_string() && !isNull()) refuse("a text");
    field = isNull() ? std::string() : value_->get<std::string>();
}

void JsonReader::read(DateTime& field) const {
    const auto moment = value_->is_string() ? DateTime::parse(value_->get<std::string>()) : std::nullopt;
    if (!moment) refuse("a date and time");
    field = *moment;
}

void JsonReader::read(MyWork::TilePos& field) const {
    // Starting from the present value means that a stored position with just an x keeps the old y.
    StoredPos stored{field};
    read(stored);
    field = stored;
}

bool JsonReader::isNull() const {
    return value_->is_null();
}

std::size_t JsonReader::length() const {
    if (!value_->is_array() && !isNull()) refuse("an array");
    // The library gives null a size of 0, so an absent array needs no case of its own.
    return value_->size();
}

JsonReader JsonReader::element(std::size_t index) const {
    // An element has no name, so it carries the array's for error messages.
    return {(*value_)[index], name_, *deferred_};
}

void JsonReader::expectObject() const {
    if (!value_->is_object()) refuse("an object");
}

void JsonReader::refuse(std::string_view expected) const {
    fail("the member \"{}\" holds something that is not {}", name_, expected);
}

}  // namespace quib
