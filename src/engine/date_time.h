#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quib {

/// A reading of the local wall clock, without a time zone. The default is the earliest: 1 January of year 1.
class DateTime {
public:
    /// The calendar's view of a moment.
    struct Fields {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    DateTime() = default;
    /// An error when there is no such moment in the years 1 to 9999.
    explicit DateTime(const Fields& fields);
    /// Reads "MM/dd/yyyy HH:mm:ss" or "yyyy-MM-dd HH:mm:ss".
    static std::optional<DateTime> parse(std::string_view text);

    Fields fields() const;
    /// "MM/dd/yyyy HH:mm:ss".
    std::string text() const;
    /// Whole days since the earliest date.
    std::int64_t dayNumber() const;
    /// The result stays within the years 1 to 9999.
    DateTime plusSeconds(double seconds) const;
    double secondsSince(DateTime earlier) const { return static_cast<double>(micros_ - earlier.micros_) / 1e6; }

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t micros_ = 0;
};

}  // namespace quib
