#pragma once
// What endangers the captive: touching the switch opens the way to her, reaching the cage
// loses her and the level, and touching a blade sets the blade moving.

#include "platform/engine.h"

namespace rc {

class CatchPrincess : public Behaviour {
public:
    void onCollisionEnter2D(const Collision2D& collision) override;
    void onTriggerEnter2D(Collider2D& other) override;

private:
    void touch(GameObject& other);
    void pressSwitch(GameObject& button);
    void reachCage(GameObject& cage);

    bool caught_ = false;
};

}  // namespace rc
