#pragma once
// The tally behind EventCounts::raised, for the state dump.

#include <map>
#include <string>

namespace rc::EventCountsControl {

/// How many times each game-wide event was raised since the last reset, by name.
const std::map<std::string, long, std::less<>>& counts();
void reset();

}  // namespace rc::EventCountsControl
