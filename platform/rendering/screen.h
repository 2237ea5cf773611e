#pragma once
// The game's screen: the 1280x720 reference layout in screen points, whatever the window.
// A window of another shape shows it scaled and letterboxed, so these never change.

namespace rc::Screen {

/// Width of the game's screen, screen points (1280).
constexpr float width() {
    return 1280;
}
/// Height of the game's screen, screen points (720).
constexpr float height() {
    return 720;
}

}  // namespace rc::Screen
