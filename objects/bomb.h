#pragma once
// The zone of a bomb, on a child of the bomb: it records the enemy part in reach for it.

#include "objects/parent_bomb.h"
#include "platform/engine.h"

namespace rc {

class Bomb : public Behaviour {
public:
    Ref<ParentBomb> parents;

    void onTriggerEnter2D(Collider2D& other) override;
    void onTriggerExit2D(Collider2D& other) override;
};

}  // namespace rc
