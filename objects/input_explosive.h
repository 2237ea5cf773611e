#pragma once
// The zone of a ParentExplosive, on a child of it: it records the enemy part and the barrel
// in reach for it.

#include "objects/parent_explosive.h"
#include "platform/engine.h"

namespace rc {

class inputExplosive : public Behaviour {
public:
    Ref<ParentExplosive> parents;

    void onTriggerEnter2D(Collider2D& other) override;
    void onTriggerExit2D(Collider2D& other) override;
};

}  // namespace rc
