#pragma once
// The app itself: quitting it and handing web addresses to the browser or store app.

#include <string_view>

namespace rc::Application {

/// Asks the app to end: the run loop finishes the current frame and exits normally.
/// Safe to call more than once; there is no way back.
void quit();

/// Opens `url` in the system browser (or the store app, for store pages). Only absolute
/// http and https addresses without spaces, quotes or shell metacharacters are accepted;
/// anything else is refused with a log line and nothing is opened. Returns whether the
/// address was accepted. Opening is fire and forget: a browser that fails to start is
/// not reported. Without a window (headless runs, tests) an accepted address is logged
/// and recorded, never opened.
bool openURL(std::string_view url);

/// Whether the app has the focus now: its window has it and nothing full-screen outside
/// the game (an advert) covers it. Changes reach behaviours through `onApplicationFocus`;
/// this is for one that wakes in between, such as a level loaded behind an advert.
bool isFocused();

}  // namespace rc::Application
