#pragma once
// A pressure plate: the stone of level 20 falling on it opens its doors.

#include "objects/open_doors.h"
#include "platform/engine.h"

namespace rc {

class M_DoorManager : public Behaviour {
public:
    Ref<OpenDoors> door_open;

    void onCollisionEnter2D(const Collision2D& collision) override;

private:
    bool warned_ = false;
};

}  // namespace rc
