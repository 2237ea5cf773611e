#pragma once
// Hides its four objects when created; the scene shows one of them later by other means.

#include "platform/engine.h"

namespace rc {

class I_ActivateRandomOfThree : public Behaviour {
public:
    /// The most recently created one.
    static Ref<I_ActivateRandomOfThree> Instance;

    Ref<GameObject> obj_1;
    Ref<GameObject> obj_2;
    Ref<GameObject> obj_3;
    Ref<GameObject> obj_4;
    float timeDealy = 0;

    void awake() override;
};

}  // namespace rc
