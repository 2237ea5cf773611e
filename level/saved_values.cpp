/*
 * Reads a saved integer and swaps one outside the caller's range for the fallback, leaving the
 * store itself unchanged.
 */
#include "level/saved_values.h"

#include <set>
#include <string>

#include "platform/device.h"
#include "platform/engine/log.h"

namespace rc::saved {
namespace {

void sayOnce(std::string_view key, const std::string& value, const std::string& used) {
    static std::set<std::string, std::less<>> said;
    // The insertion fails for a key already in the set, so a bad value read every frame logs only
    // once.
    if (!said.emplace(key).second) return;
    log::warning("saved \"" + std::string(key) + "\" holds " + value +
                 ", which the game cannot use;" + " using " + used);
}

}  // namespace

int intInRange(std::string_view key, int lo, int hi, int fallback) {
    const int value = SaveStore::getInt(key, fallback);
    if (value >= lo && value <= hi) return value;
    sayOnce(key, std::to_string(value), std::to_string(fallback));
    // Returned without a range check of its own.
    return fallback;
}

}  // namespace rc::saved
