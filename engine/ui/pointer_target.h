#pragma once
// What a pointer at a screen point would reach: the topmost raycast-target graphic there and
// the object that handles its events (that graphic's object or the nearest parent carrying a
// behaviour other than a canvas, a rectangle (or its narrow placement) or a graphic).
// Pointer routing and keyboard shortcuts share it, so a key never reaches what a finger
// could not.

#include "platform/engine/game_object.h"

namespace rc {

/// The topmost raycast-target graphic's object under `screen` (points, y up), or null.
GameObject* topmostHitAt(Vector2 screen);
/// The object that handles pointer events for `hit`, or null.
GameObject* pointerHandlerOf(GameObject* hit);

}  // namespace rc
