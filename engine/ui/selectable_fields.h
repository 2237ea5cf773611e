#pragma once
// The fields every control registers.

#include "platform/engine/reflection.h"
#include "platform/ui/selectable.h"

namespace rc {

template <class C>
void selectableFields(ClassBuilder<C>& c) {
    // Explicit types: members of the base class do not deduce as members of C.
    c.template field<bool>("interactable", &C::interactable)
        .template field<Ref<Graphic>>("targetGraphic", &C::targetGraphic)
        .template field<Color>("normalColor", &C::normalColor)
        .template field<Color>("pressedColor", &C::pressedColor)
        .template field<Color>("disabledColor", &C::disabledColor);
}

}  // namespace rc
