#include "level/reward_cool_down.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "level/save_keys.h"

namespace rc::reward_cool_down {
namespace {

DateTime leavingMoment(const DateTime& now) {
    const std::string saved = SaveStore::getString(keys::TimeAtLeave);
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(saved.data(), saved.data() + saved.size(), binary);
    if (error != std::errc() || end != saved.data() + saved.size() || saved.empty()) return now;
    return DateTime::fromBinary(binary);
}

}  // namespace

void saveLeaving(const DateTime& now, float secondsLeft) {
    SaveStore::setString(keys::TimeAtLeave, std::to_string(now.toBinary()));
    SaveStore::setFloat(keys::Ctime, secondsLeft);
}

float secondsLeftOnReturn(const DateTime& now, double rewardTime) {
    const double elapsed = now.secondsSince(leavingMoment(now));
    if (elapsed >= rewardTime) {
        SaveStore::setInt(keys::Claimed, 0);
        return 0;
    }
    return SaveStore::getFloat(keys::Ctime) - static_cast<float>(elapsed);
}

}  // namespace rc::reward_cool_down
