#pragma once
// The interface ray cast and pointer routing. A press goes to the topmost element under
// the pointer that takes pointer events (a behaviour on it or on a parent that overrides
// a pointer hook); up, click and drag go to that same element. Only the topmost hit
// counts, so an element covers everything beneath it, interactable or not.

#include <vector>

#include "platform/engine/game_object.h"

namespace rc {

/// The interface layer of objects ("UI").
inline constexpr int uiLayer = 5;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    /// The object layer of `gameObject`.
    int layer = 0;
};

namespace EventSystem {

/// Every raycast-target graphic under `screen` (screen points, y up) of every active
/// canvas, topmost first. The objects stay valid until the end of the frame.
std::vector<RaycastResult> raycastAll(Vector2 screen);

}  // namespace EventSystem

}  // namespace rc
