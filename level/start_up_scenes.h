#pragma once
// The two scenes that only start the app and move on, and the move to the scene after the
// running one that the loaders make.

namespace rc::scenes {

/// The splash animation, build index 0.
inline constexpr const char* splashScene = "1_SplashAnimation";
/// The advertising start-up, build index 1.
inline constexpr const char* adsStartUpScene = "2_Ads Initialization";

/// Whether the running scene is one of the two start-up scenes.
bool inStartUpScene();
/// Loads the scene after the running one; false, with a log line, when the list has no
/// built scene there (the last level, say).
bool loadAfterThis();

}  // namespace rc::scenes
