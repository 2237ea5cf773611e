#pragma once
// A redirector: a projectile that enters it goes back to its pool, and a copy of the
// redirector's template leaves from it along its own axis.

#include "platform/engine.h"

namespace rc {

class ReboundScript : public Behaviour {
public:
    /// The template made at the redirector (a template object, despite its name).
    Ref<GameObject> Poolname;

    void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace rc
