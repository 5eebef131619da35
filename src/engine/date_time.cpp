/*
 * Keeps a moment as microseconds since the start of year 1 and converts it to and from calendar
 * fields and text. Impossible fields make the constructor fail, while `parse` returns nothing for
 * them. `plusSeconds` stops at the ends of the range instead.
 */
#include "engine/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/error.h"

namespace quib {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t SECOND = 1'000'000;
constexpr std::int64_t DAY = 86'400 * SECOND;
constexpr chrono::sys_days FIRST_DAY = chrono::year{1} / 1 / 1;
// The last microsecond of the year 9999.
constexpr std::int64_t LATEST = (chrono::sys_days{chrono::year{10000} / 1 / 1} - FIRST_DAY).count() * DAY - 1;

chrono::year_month_day dateOf(const DateTime::Fields& f) {
    return chrono::year{f.year} / f.month / f.day;
}

bool exists(const DateTime::Fields& f) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The ranges alone would let 30 February through; `ok()` refuses it.
    return within(f.year, 1, 9999) && within(f.month, 1, 12) && within(f.day, 1, 31) && dateOf(f).ok() &&
           within(f.hour, 0, 23) && within(f.minute, 0, 59) && within(f.second, 0, 59);
}

}  // namespace

DateTime::DateTime(const Fields& f) {
    if (!exists(f)) fail("there is no {}-{}-{} {}:{}:{}", f.year, f.month, f.day, f.hour, f.minute, f.second);
    const auto days = (chrono::sys_days{dateOf(f)} - FIRST_DAY).count();
    micros_ = days * DAY + (f.hour * 3600 + f.minute * 60 + f.second) * SECOND;
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    const std::string whole(text);
    Fields f;
    const auto reads = [&](const char* format, int& first, int& second, int& third) {
        int end = -1;
        // `%n` stores the length read only if everything before it matched. So `end` stays -1
        // after a partial match, and differs from the size when text is left over.
        std::sscanf(whole.c_str(), format, &first, &second, &third, &f.hour, &f.minute, &f.second, &end);
        return end == static_cast<int>(whole.size()) && exists(f);
    };
    // This is the form that `text()` writes. The second attempt overwrites all six fields, so
    // leftovers of the first do no harm.
    if (reads("%2d/%2d/%4d %2d:%2d:%2d%n", f.month, f.day, f.year)) return DateTime(f);
    if (reads("%4d-%2d-%2d %2d:%2d:%2d%n", f.year, f.month, f.day)) return DateTime(f);
    return std::nullopt;
}

DateTime::Fields DateTime::fields() const {
    const chrono::year_month_day date{FIRST_DAY + chrono::days{dayNumber()}};
    // Drops the fraction of a second. For example, 45296 seconds into the day become 12:34:56.
    const auto seconds = static_cast<int>(micros_ % DAY / SECOND);
    return {.year = int{date.year()},
            .month = static_cast<int>(unsigned{date.month()}),
            .day = static_cast<int>(unsigned{date.day()}),
            .hour = seconds / 3600,
            .minute = seconds / 60 % 60,
            .second = seconds % 60};
}

std::string DateTime::text() const {
    const Fields f = fields();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", f.month, f.day, f.year, f.hour, f.minute, f.second);
}

std::int64_t DateTime::dayNumber() const {
    return micros_ / DAY;
}

DateTime DateTime::plusSeconds(double seconds) const {
    constexpr auto span = static_cast<double>(LATEST);
    // Limited before rounding, as a huge number would not fit the integer. The step is then at
    // most the whole range, so the sum below cannot overflow.
    const std::int64_t step = std::llround(std::clamp(seconds * SECOND, -span, span));
    DateTime later;
    later.micros_ = std::clamp<std::int64_t>(micros_ + step, 0, LATEST);
    return later;
}

}  // namespace quib
