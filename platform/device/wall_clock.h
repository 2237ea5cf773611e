#pragma once
// The device's local date and time.

#include <cmath>
#include <cstdint>
#include <limits>

namespace rc {

/// A local date-time, counted in ticks of 100 ns since 0001-01-01 00:00:00.
/// `toBinary` is the 64-bit encoding that the game stores as decimal text.
struct DateTime {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    std::int64_t ticks = 0;

    std::int64_t toBinary() const { return ticks; }
    static DateTime fromBinary(std::int64_t value) { return {value}; }
    /// Seconds from `earlier` to this moment (negative when `earlier` is later). Exact
    /// while the difference fits 64 bits, which any moment a clock gives does; a saved
    /// moment may be any number and is then only approximate.
    double secondsSince(DateTime earlier) const {
        std::int64_t difference = 0;
        if (__builtin_sub_overflow(ticks, earlier.ticks, &difference))
            return (static_cast<double>(ticks) - static_cast<double>(earlier.ticks)) /
                   ticksPerSecond;
        return static_cast<double>(difference) / ticksPerSecond;
    }
    /// This moment moved by `seconds`, held at the ends of the tick range (NaN moves nothing).
    DateTime plusSeconds(double seconds) const {
        const double step = seconds * ticksPerSecond;
        std::int64_t moved = 0;
        if (std::fabs(step) < 4.0e18 &&
            !__builtin_add_overflow(ticks, static_cast<std::int64_t>(step), &moved))
            return {moved};
        if (std::isnan(step)) return *this;
        return {step < 0 ? std::numeric_limits<std::int64_t>::min()
                         : std::numeric_limits<std::int64_t>::max()};
    }
    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

namespace WallClock {
/// The current local date-time (with the offset that tests and replays add).
DateTime now();
}  // namespace WallClock

}  // namespace rc
