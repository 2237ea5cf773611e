/*
 * Turns a saved pair of moment and seconds into a countdown that needs no running timer. Each read
 * subtracts the wall-clock time since the moment, and each save writes both halves together
 * through save(). "Claimed" gates it all: start() sets it to 1, and the read that reaches 0 clears
 * it.
 */
#include "level/reward_cool_down.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "level/save_keys.h"

namespace rc::reward_cool_down {
namespace {

std::optional<DateTime> leavingMoment() {
    const std::string saved = SaveStore::getString(keys::TimeAtLeave);
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(saved.data(), saved.data() + saved.size(), binary);
    // The whole text has to be a number: "12x" parses as 12 but stops before the end, so it counts
    // as unreadable.
    if (error != std::errc() || end != saved.data() + saved.size() || saved.empty())
        return std::nullopt;
    return DateTime::fromBinary(binary);
}

// Also holds a saved value that is not a number (NaN) to 0: the reward is then due.
double held(double seconds, double length) {
    if (!(seconds > 0)) return 0;
    return seconds < length ? seconds : length;
}

void save(const DateTime& now, float secondsLeft) {
    SaveStore::setString(keys::TimeAtLeave, std::to_string(now.toBinary()));
    SaveStore::setFloat(keys::Ctime, static_cast<float>(held(secondsLeft, oneDay)));
}

}  // namespace

void saveAt(const DateTime& now) {
    save(now, secondsLeftAt(now));
}

void start(const DateTime& now) {
    save(now, static_cast<float>(oneDay));
    SaveStore::setInt(keys::Claimed, 1);
}

float secondsLeftAt(const DateTime& now, double length) {
    if (due()) return 0;
    const double saved = SaveStore::getFloat(keys::Ctime);
    const std::optional<DateTime> left = leavingMoment();
    // With 86400 saved and 3600 seconds gone since, 82800 are left; without a readable moment the
    // saved seconds stand as they are.
    const double raw = left ? saved - now.secondsSince(*left) : saved;
    const auto seconds = static_cast<float>(held(raw, length));
    if (!left || raw > length) save(now, seconds);
    if (seconds > 0) return seconds;
    SaveStore::setInt(keys::Claimed, 0);
    return 0;
}

bool due() {
    return SaveStore::getInt(keys::Claimed) != 1;
}

}  // namespace rc::reward_cool_down
