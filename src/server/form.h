#pragma once

#include <charconv>
#include <limits>
#include <map>
#include <string>

#include "server/error.h"

namespace quib::server {

/// The fields of a post. Reading one that is missing, repeated or out of range throws a `Refusal`.
class Form {
public:
    using Fields = std::multimap<std::string, std::string>;

    explicit Form(const Fields& fields) : fields_(fields) {}

    bool has(const char* name) const { return fields_.contains(name); }

    const std::string& text(const char* name) const {
        if (fields_.count(name) != 1) throw Refusal{Status::BAD_REQUEST, fmt::format("one {} is needed", name)};
        return fields_.find(name)->second;
    }

    /// A decimal number from `min` to `max`, with nothing before or after it.
    template <class Integer = int>
    Integer number(const char* name, Integer min = std::numeric_limits<Integer>::min(),
                   Integer max = std::numeric_limits<Integer>::max()) const {
        const std::string& digits = text(name);
        const char* end = digits.data() + digits.size();
        Integer value{};
        const auto [stop, error] = std::from_chars(digits.data(), end, value);
        if (error != std::errc{} || stop != end || value < min || value > max) {
            throw Refusal{Status::BAD_REQUEST, fmt::format("{} must be a number from {} to {}", name, min, max)};
        }
        return value;
    }

private:
    const Fields& fields_;
};

}  // namespace quib::server
