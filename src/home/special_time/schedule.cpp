/*
 * Deals a day's special times in two passes. The first rolls a count for each unlocked kind and
 * draws kinds at random until the counts or the hours run out. The second gives each entry an hour
 * that no other entry holds.
 */
#include "home/special_time/schedule.h"

#include <algorithm>
#include <array>

namespace quib::SpecialTime {
namespace {

constexpr int HOURS = 24;
/// The most of each kind that a day has before the hero's abilities.
constexpr int LUCKYTIME_MAX = 10;
constexpr int GODTIME_MAX = 3;
constexpr int GODDESS_MAX = 3;

}  // namespace

std::vector<SpecialTimeData> makeSchedule(const GameData& gd, DateTime midnight, Random& random) {
    const auto countOf = [&](SpecialTimeType type, int most, int merit) {
        // With a merit of 2, an unlocked lucky time gets 0 to 9, plus 3, so 3 to 12.
        return gd.sd.specialtime_unlock[type] ? random.below(most) + merit + 1 : 0;
    };
    std::array<int, KINDS> left{countOf(SpecialTimeType::LUCKY, LUCKYTIME_MAX, gd.getMeritLuckyTime()),
                                countOf(SpecialTimeType::GOD, GODTIME_MAX, gd.getMeritGodTime()),
                                countOf(SpecialTimeType::GODDESS, GODDESS_MAX, gd.getMeritGoddessTime())};

    std::vector<SpecialTimeData> schedule;
    // The cap matters: a 25th entry would find no free hour, and the search below would never end.
    while (std::ranges::max(left) > 0 && schedule.size() < HOURS) {
        const int kind = random.below(KINDS);
        if (left[kind] <= 0) continue;
        --left[kind];
        schedule.push_back({.type = static_cast<SpecialTimeType>(kind)});
    }

    for (SpecialTimeData& entry : schedule) {
        int hour = random.below(HOURS);
        while (std::ranges::count(schedule, hour, &SpecialTimeData::hour) > 0) hour = random.below(HOURS);
        entry.hour = hour;
        entry.time = midnight.plusSeconds(hour * 3600);
    }
    return schedule;
}

}  // namespace quib::SpecialTime
