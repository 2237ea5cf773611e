/*
 * Hides up to three objects in awake and publishes itself only in start, through a static
 * reference that the registration's statics hook resets.
 */
#include "objects/i_activate_random_of_two.h"

#include "objects/prop_parts.h"

namespace rc {
namespace {

const bool registered = registerClass<I_ActivateRandomOfTwo>(
    "I_ActivateRandomOfTwo", [](ClassBuilder<I_ActivateRandomOfTwo>& c) {
        RC_FIELDS(c, obj_1, obj_2, obj_3, timeDealy);
        c.statics([] { I_ActivateRandomOfTwo::Instance.reset(); });
    });

}  // namespace

Ref<I_ActivateRandomOfTwo> I_ActivateRandomOfTwo::Instance;

void I_ActivateRandomOfTwo::awake() {
    for (const Ref<GameObject>* object : {&obj_1, &obj_2, &obj_3}) props::setShown(*object, false);
}

// Code that reads Instance between awake and start still finds its earlier value.
void I_ActivateRandomOfTwo::start() {
    Instance = this;
}

}  // namespace rc
