#pragma once
// A tally of the game-wide events raised in this run, by name, for the state dump and
// replay checks. The game's event holders report each raise here.

#include <string_view>

namespace rc::EventCounts {

/// Counts one raise of the game-wide event `name` (for example "OnGameComplete").
void raised(std::string_view name);

}  // namespace rc::EventCounts
