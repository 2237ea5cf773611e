#pragma once
// Player input as the game reads it: the primary pointer (the mouse, or the first finger),
// touches, the back key and the gyroscope. Positions are screen points of the 1280x720
// reference layout, origin at the bottom left, y up, whatever the window's size; a window
// of another shape is letterboxed, so (0, 0) to (1280, 720) is always the game's screen.
// Every value is the state of the current frame: it changes only at the start of a frame.

#include <string_view>

#include "platform/engine/math.h"

namespace rc {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, as of this frame.
struct Touch {
    int fingerId = 0;
    /// Screen points.
    Vector2 position{0};
    /// Movement since the last frame, screen points.
    Vector2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

namespace Input {

/// Whether pointer button `button` is held (0: primary; a touch holds button 0 too).
bool getMouseButton(int button);
/// Whether button `button` went down during this frame.
bool getMouseButtonDown(int button);
/// Whether button `button` went up during this frame.
bool getMouseButtonUp(int button);
/// The primary pointer's position, screen points; it stays where the pointer last was.
Vector2 mousePosition();
/// The primary pointer's movement since the last frame, screen points.
Vector2 mouseDelta();
/// "Mouse X" and "Mouse Y": the pointer's movement since the last frame in axis units
/// (0.1 per screen point). 0 for any other name.
float getAxis(std::string_view name);

/// Fingers on the screen this frame, including those that went up during it.
int touchCount();
/// Finger `index`, 0 <= index < touchCount(), in the order they went down. The copy is
/// this frame's state. An index out of range throws std::out_of_range.
Touch getTouch(int index);

/// The device's back key (Escape on a keyboard): held, pressed this frame, released this
/// frame.
bool backKey();
bool backKeyDown();
bool backKeyUp();

/// Whether the device has a gyroscope. This platform has none: always false.
bool gyroscopeAvailable();

/// Whether the device has a touch screen, so that the game can speak of fingers rather than
/// of the mouse. Asked of the system at each call (a touch device may come and go); a
/// headless run has no touch screen: false.
bool touchScreenAvailable();

/// Whether the keyboard's space bar was pressed during this frame (desktop only; a phone
/// has none). Interface buttons with `shortcut` "space" answer it.
bool spaceKeyDown();

}  // namespace Input

}  // namespace rc
