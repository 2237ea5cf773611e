#pragma once
// Where the player's touch aims and fires: the scene's aiming area (the trigger colliders named
// with "Shoot" on the layer that ray casts ignore), where no interface element takes the touch.

#include "platform/engine.h"

namespace rc::aiming {

/// Whether the world point `world` lies on the aiming area.
bool onAimingArea(Vector2 world);

/// Whether a touch at `screen` (screen points, y up), at `world` in the level, aims: on the
/// aiming area and under no element of the interface, such as the pause button.
bool touchAims(Vector2 screen, Vector2 world);

}  // namespace rc::aiming
