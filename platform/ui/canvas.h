#pragma once
// The root of an interface. Its elements are drawn over the world, after
// every camera (overlay), or through a camera (camera space): right after that camera's
// world drawing, so that cameras drawn later (higher depth) draw over the interface.
// Elements draw in hierarchy order, parents before children.

#include "platform/engine/behaviour.h"
#include "platform/rendering/camera.h"

namespace rc {

class Canvas : public Behaviour {
public:
    /// The camera that draws this interface; unset or gone draws it as an overlay.
    Ref<Camera> worldCamera;
    /// Among overlay canvases, higher draws later (on top) and is hit first.
    int sortingOrder = 0;
    /// Lay out in the playfield's letterboxed 1280x720 screen, for texts that mark places
    /// in the world; otherwise in the interface frame, which covers the whole window.
    bool followsPlayfield = false;
};

}  // namespace rc
