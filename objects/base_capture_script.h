#pragma once
// The marker that lets a moving platform carry the player: touching the platform's base
// captures it.

#include "platform/engine.h"

namespace rc {

class BaseCaptureScript : public Behaviour {
public:
    void onCollisionEnter2D(const Collision2D& collision) override;
    void onTriggerEnter2D(Collider2D& other) override;

private:
    void touch(const GameObject& other);

    bool noPlatformTold_ = false;
};

}  // namespace rc
