#pragma once
// The rectangle a graphic draws in and the colour it draws with: its own colour times the
// state colour of the control on its object that uses it.

#include "platform/engine/reflection.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace rc {

/// The graphic's rectangle in its frame's points; the whole frame when its object has no
/// RectTransform.
Rect graphicRect(const Graphic& g);
Color graphicColor(const Graphic& g);

/// The fields every graphic registers.
template <class C>
void graphicFields(ClassBuilder<C>& c) {
    // Explicit types: members of the base class do not deduce as members of C.
    c.template field<Color>("color", &C::color)
        .template field<bool>("raycastTarget", &C::raycastTarget);
}

}  // namespace rc
