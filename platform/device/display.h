#pragma once
// The size and density of the screen the game is shown on.

namespace rc {

struct DisplayMetrics {
    int width = 1280;    ///< Pixels.
    int height = 720;    ///< Pixels.
    float dpi = 160.0f;  ///< Pixels per inch.
};

namespace Display {
/// The metrics of the game's screen: the window's display, or the 1280x720 reference at
/// 160 dpi without a window. The value may change when the window moves to another display.
DisplayMetrics metrics();
}  // namespace Display

}  // namespace rc
