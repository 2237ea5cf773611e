#pragma once
// What an interface pointer event tells the behaviours of the element it reaches. Valid
// during the call only.

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace rc {

class Camera;

struct PointerEventData {
    /// -1: the mouse; 0 and up: touch fingers.
    int pointerId = -1;
    /// Where the pointer is now, and where it went down; screen points, y up.
    Vector2 position{0};
    Vector2 pressPosition{0};
    /// Movement since the last event of this press, screen points.
    Vector2 delta{0};
    /// The element the press went down on (the receiver of down, up and click).
    GameObject* pointerPress = nullptr;
    /// The topmost element under the pointer now; nullptr over nothing.
    GameObject* pointerCurrentRaycast = nullptr;
    /// The camera of the pressed element's canvas; nullptr for an overlay interface.
    Camera* pressEventCamera = nullptr;
};

}  // namespace rc
