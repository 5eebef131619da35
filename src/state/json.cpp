/*
 * Reads single members of a server answer and converts them to the type the caller wants. The
 * getters fetch through at, which fails on a missing key, so a caller tests an optional key with
 * has first.
 */
#include "state/json.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/error.h"
#include "state/game_data.h"

namespace quib {
namespace {

template <class Integer>
bool holds(const nlohmann::json& value) {
    // Unsigned values are compared as unsigned: read as signed, 18446744073709551615 would become
    // -1 and seem to fit.
    if (value.is_number_unsigned()) return std::in_range<Integer>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<Integer>(value.get<std::int64_t>());
}

}  // namespace

void Json::JsonMapper::reportLoadError(const std::exception& error) {
    GameData::LOAD_ERROR = true;
    logLine("The saved record cannot be read: {}", error.what());
}

bool Json::has(std::string_view key) const {
    return data->contains(key);
}

int Json::getInt(std::string_view key) const {
    const auto& value = at(key);
    if (holds<int>(value)) return value.get<int>();
    // An integer beyond 32 bits is not a string either, so it ends in the same error as unparsable
    // text.
    const auto parsed = value.is_string() ? MyWork::parseInt(value.get<std::string>()) : std::nullopt;
    if (!parsed) fail("the answer's \"{}\" is not a 32-bit integer", key);
    return *parsed;
}

std::string Json::getStr(std::string_view key) const {
    const auto& value = at(key);
    if (holds<int>(value)) return std::to_string(value.get<int>());
    if (!value.is_string()) fail("the answer's \"{}\" is not a text", key);
    return value.get<std::string>();
}

float Json::getFloat(std::string_view key) const {
    const auto& value = at(key);
    // 3000000000 passes, being too large for int, while 5 is refused. The conversion to float may
    // round.
    if (holds<int>(value) || !holds<std::int64_t>(value)) fail("the answer's \"{}\" is not a 64-bit integer", key);
    return static_cast<float>(value.get<std::int64_t>());
}

const nlohmann::json& Json::at(std::string_view key) const {
    const auto found = data->find(key);
    if (found == data->end()) fail("the answer has no \"{}\"", key);
    return *found;
}

}  // namespace quib
