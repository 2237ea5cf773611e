#pragma once
// Input events as a replay line or the window would deliver them, for tests to inject.

#include <string>
#include <utility>

#include "engine/input_event.h"

namespace rc::test {

/// A pointer event at screen point (x, y down); finger -1 is the mouse.
inline InputEvent pointerEvent(InputEvent::Kind kind, float x, float y, int finger = -1) {
    InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.finger = finger;
    return e;
}

/// A press of `key`; its release follows in the next frame.
inline InputEvent keyEvent(InputEvent::Key key) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.key = key;
    return e;
}

/// A tap at the centre of the active object named `target`.
inline InputEvent tapEvent(std::string target) {
    InputEvent e;
    e.kind = InputEvent::Kind::Tap;
    e.target = std::move(target);
    return e;
}

}  // namespace rc::test
