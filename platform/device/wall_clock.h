#pragma once
// The device's local date and time.

#include <cstdint>

namespace rc {

/// A local date-time, counted in ticks of 100 ns since 0001-01-01 00:00:00.
/// `toBinary` is the 64-bit encoding that the game stores as decimal text.
struct DateTime {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    std::int64_t ticks = 0;

    std::int64_t toBinary() const { return ticks; }
    static DateTime fromBinary(std::int64_t value) { return {value}; }
    /// Seconds from `earlier` to this moment (negative when `earlier` is later).
    double secondsSince(DateTime earlier) const {
        return static_cast<double>(ticks - earlier.ticks) / ticksPerSecond;
    }
    DateTime plusSeconds(double seconds) const {
        return {ticks + static_cast<std::int64_t>(seconds * ticksPerSecond)};
    }
    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

namespace WallClock {
/// The current local date-time (with the offset that tests and replays add).
DateTime now();
}  // namespace WallClock

}  // namespace rc
