#pragma once
// The floor that goes with a background. It sits on the background's template, so the
// floor follows whichever background the level controller places: once placed, it gives
// the level's floor its own look (grass, rock, pavement).

#include <string>

#include "platform/engine.h"

namespace rc {

class FloorLook : public Behaviour {
public:
    /// The floor's sprite (a pattern recipe) with this background.
    AssetRef floor;
    /// The name of the level's floor object, whose SpriteRenderer takes `floor`.
    std::string floorName = "Ground";

    void awake() override;
};

}  // namespace rc
