#pragma once
// Control of the wall clock for tests, replays and headless runs.

#include <optional>

#include "platform/device/wall_clock.h"

namespace rc::WallClockControl {

/// Freezes the clock at `moment` (nullopt: follow the system clock again).
void set(std::optional<DateTime> moment);
/// Moves the clock forward by `seconds` (it may be negative), frozen or not.
void advance(double seconds);
/// The local date-time of the system clock, without any offset.
DateTime systemNow();

}  // namespace rc::WallClockControl
