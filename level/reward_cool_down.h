#pragma once
// The daily reward's cool-down, shared by the menu, the levels and the loaders. It is kept
// as a pair of saved values: "Ctime", the seconds left at the moment saved under
// "TimeAtLeave". Whoever saves one saves the other, so the seconds left at any moment
// follow from the pair and the wall clock, whichever scene ran in between and however
// often the app came and went.

#include "platform/device.h"

namespace rc::reward_cool_down {

/// The length of a cool-down, seconds.
inline constexpr double oneDay = 86400;

/// Saves the pair as it stands at `now` (the moment, and the seconds left then), for a
/// scene that goes or loses the focus.
void saveAt(const DateTime& now);
/// Starts a whole cool-down at `now` (a claim): the pair saved with one day left and
/// "Claimed" := 1.
void start(const DateTime& now);
/// The seconds left at `now` while a cool-down runs ("Claimed" is 1): "Ctime" less the time
/// since "TimeAtLeave", held to 0 … `length`. At 0 the reward is due again: "Claimed" := 0.
/// A leaving moment that cannot be read, or a pair that gives more than `length` (a clock
/// set back), is saved again at `now` with the seconds it gives, so the countdown goes on
/// from there. 0 while no cool-down runs.
float secondsLeftAt(const DateTime& now, double length = oneDay);
/// A reward can be claimed: no cool-down runs.
bool due();

}  // namespace rc::reward_cool_down
