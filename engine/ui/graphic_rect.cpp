/*
 * Works out the rectangle a graphic fills and the colour it shows once a control has tinted it.
 */
#include "engine/ui/graphic_rect.h"

#include "engine/render/art_library.h"
#include "engine/ui/interface_frame.h"
#include "platform/ui/selectable.h"

namespace rc {

Rect graphicRect(const Graphic& g) {
    const auto* r = g.getComponent<RectTransform>();
    return r ? r->screenRect() : Rect{{0, 0}, InterfaceFrame::of(g.gameObject()).size};
}

Color graphicColor(const Graphic& g) {
    for (auto* s : g.gameObject().getComponents<Selectable>()) {
        const Graphic* target = s->targetGraphic ? s->targetGraphic.get() : nullptr;
        // A control with no targetGraphic tints the graphic found on its own object. The first
        // control whose target is g decides; others are not multiplied in.
        if (!target) target = s->getComponent<Graphic>();
        if (target == &g) return multiply(g.color, s->stateColor());
    }
    return g.color;
}

}  // namespace rc
