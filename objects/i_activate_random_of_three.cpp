/*
 * Hides up to four objects as soon as it awakes and publishes itself through a static reference,
 * which the registration's statics hook resets.
 */
#include "objects/i_activate_random_of_three.h"

#include "objects/prop_parts.h"

namespace rc {
namespace {

const bool registered = registerClass<I_ActivateRandomOfThree>(
    "I_ActivateRandomOfThree", [](ClassBuilder<I_ActivateRandomOfThree>& c) {
        RC_FIELDS(c, obj_1, obj_2, obj_3, obj_4, timeDealy);
        c.statics([] { I_ActivateRandomOfThree::Instance.reset(); });
    });

}  // namespace

Ref<I_ActivateRandomOfThree> I_ActivateRandomOfThree::Instance;

void I_ActivateRandomOfThree::awake() {
    Instance = this;
    // A slot the scene left empty is skipped by setShown.
    for (const Ref<GameObject>* object : {&obj_1, &obj_2, &obj_3, &obj_4})
        props::setShown(*object, false);
}

}  // namespace rc
