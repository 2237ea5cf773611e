#pragma once
// The fields every drawable registers.

#include "platform/engine/reflection.h"
#include "platform/rendering/drawable.h"

namespace rc {

template <class C>
void drawableFields(ClassBuilder<C>& c) {
    // Explicit types: members of the base class do not deduce as members of C.
    c.template field<std::string>("sortingLayerName", &C::sortingLayerName)
        .template field<int>("sortingOrder", &C::sortingOrder)
        .template field<Color>("color", &C::color);
}

}  // namespace rc
