/*
 * Offers random draws, a step size for counters that run towards a target, sorting of ids by a
 * parallel list of values, and date checks. The draws and the current time come from world(). The
 * two isOver functions take a remembered string by reference and rewrite it only when they return
 * true, so the caller has to keep that string for the next check.
 */
#include <algorithm>
#include <numeric>

#include "engine/error.h"
#include "engine/world.h"
#include "foundation/my_work.h"

namespace quib {
namespace {

constexpr int ASCENDING = 0;
constexpr int DESCENDING = 1;
constexpr double HOUR = 3600;

}  // namespace

int MyWork::random(int x) {
    return world().random.below(x);
}

float MyWork::random(float x) {
    return world().random.real(0, x);
}

bool MyWork::kakuritu(int x) {
    return world().random.chance(x);
}

// The step is the largest power of ten not above the distance, signed towards endn. Counting from
// 0 to 250 gives 100, 200, 210 and so on to 250, without overshooting.
int MyWork::numUp(int endn, int nown) {
    // The difference of two ints can overflow an int, hence the wider type.
    const std::int64_t distance = std::int64_t{endn} - nown;
    if (distance == 0) return 0;
    int step = 1;
    while (std::abs(distance) / step >= 10) step *= 10;
    return distance < 0 ? -step : step;
}

std::vector<int> MyWork::sortSmall(std::vector<int> ids, const std::vector<int>& values) {
    return sortBubble(std::move(ids), values, ASCENDING);
}

std::vector<int> MyWork::sortBig(std::vector<int> ids, const std::vector<int>& values) {
    return sortBubble(std::move(ids), values, DESCENDING);
}

// values[i] is the sort key of ids[i]. Ids {7, 8, 9} with values {3, 1, 2} ascending give the
// order {1, 2, 0} and so {8, 9, 7}. Equal values keep their order in both modes, and ids beyond
// the last value stay where they are.
std::vector<int> MyWork::sortBubble(std::vector<int> ids, const std::vector<int>& values, int mode) {
    if (ids.size() < values.size()) fail("{} ids cannot be sorted by {} values", ids.size(), values.size());
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        return (mode == ASCENDING && values[a] < values[b]) || (mode == DESCENDING && values[a] > values[b]);
    });
    // The ids are overwritten while they are being picked, so the picking reads from a copy.
    const std::vector<int> unsorted = ids;
    std::ranges::transform(order, ids.begin(), [&](std::size_t place) { return unsorted[place]; });
    return ids;
}

DateTime MyWork::now() {
    return world().clock.now();
}

std::string MyWork::getDateTimeStr(DateTime time) {
    const DateTime::Fields date = time.fields();
    return fmt::format("{:04}/{:02}/{:02}", date.year, date.month, date.day);
}

bool MyWork::isOverTimeDay(std::string& day) {
    std::string today = getDateTimeStr(now());
    if (day == today) return false;
    day = std::move(today);
    return true;
}

bool MyWork::isOverTime(std::string& moment, int hours) {
    // A moment that cannot be parsed counts as long past, and so does one exactly `hours` old.
    if (const auto last = DateTime::parse(moment); last && last->plusSeconds(hours * HOUR) > now()) return false;
    moment = now().text();
    return true;
}

DateTime MyWork::localTimeToJpTime(DateTime time) {
    return time.plusSeconds(18 * HOUR - world().clock.utcOffsetSeconds());
}

}  // namespace quib
