/*
 * Counts raised events by name in one map shared by the whole process, which has no lock, so calls
 * from different threads must not overlap.
 */
#include "platform/engine/event_counts.h"

#include "engine/analytics/event_counts_control.h"

namespace rc {
namespace {

std::map<std::string, long, std::less<>>& tally() {
    static std::map<std::string, long, std::less<>> counts;
    return counts;
}

}  // namespace

void EventCounts::raised(std::string_view name) {
    // The transparent comparator finds a string_view directly; a string is built only for a new
    // name.
    auto it = tally().find(name);
    if (it == tally().end()) it = tally().emplace(std::string(name), 0).first;
    ++it->second;
}

const std::map<std::string, long, std::less<>>& EventCountsControl::counts() {
    return tally();
}

void EventCountsControl::reset() {
    tally().clear();
}

}  // namespace rc
