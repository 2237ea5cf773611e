#pragma once
// Moves a cursor to the touch point while the pointer is held over the aiming area, as the
// level's own touch handling does.

#include "platform/engine.h"

namespace rc {

class DetectButton : public Behaviour {
public:
    Ref<GameObject> Cursor;

    void update() override;
};

}  // namespace rc
