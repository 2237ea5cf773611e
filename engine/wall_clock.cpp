/*
 * Gives the current local date-time, taken from the system clock or a frozen moment, plus an
 * offset. The control functions and WallClock::now share one state: set replaces the base and
 * clears the offset, while advance adds to it.
 */
#include <chrono>
#include <ctime>

#include "engine/wall_clock_control.h"

namespace rc {
namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t unixEpochTicks = 621'355'968'000'000'000;

struct ClockState {
    std::optional<DateTime> frozen;
    double offsetSeconds = 0;
};

ClockState& state() {
    static ClockState s;
    return s;
}

}  // namespace

DateTime WallClockControl::systemNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    // A microsecond is 10 ticks. tm_gmtoff, in seconds east of UTC, turns the sum into local time:
    // at UTC+1 it is 3600 and adds an hour.
    return {unixEpochTicks + sinceEpoch * 10 +
            static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::ticksPerSecond};
}

void WallClockControl::set(std::optional<DateTime> moment) {
    state().frozen = moment;
    state().offsetSeconds = 0;
}

void WallClockControl::advance(double seconds) {
    state().offsetSeconds += seconds;
}

DateTime WallClock::now() {
    const auto& s = state();
    const DateTime base = s.frozen ? *s.frozen : WallClockControl::systemNow();
    return base.plusSeconds(s.offsetSeconds);
}

}  // namespace rc
