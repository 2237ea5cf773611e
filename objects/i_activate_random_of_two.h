#pragma once
// Hides its three objects when created; the scene shows one of them later by other means.

#include "platform/engine.h"

namespace rc {

class I_ActivateRandomOfTwo : public Behaviour {
public:
    /// The one whose first frame came last.
    static Ref<I_ActivateRandomOfTwo> Instance;

    Ref<GameObject> obj_1;
    Ref<GameObject> obj_2;
    Ref<GameObject> obj_3;
    float timeDealy = 0;

    void awake() override;
    void start() override;
};

}  // namespace rc
