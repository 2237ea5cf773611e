/*
 * Registers the placement fields shared by RectTransform and NarrowLayout, and computes an
 * element's rectangle from them. Nothing is cached: each call recurses up to the outermost
 * RectTransform, which is placed in the whole interface frame, and resolves the rectangles on the
 * way back down.
 */
#include "platform/ui/rect_transform.h"

#include "engine/ui/interface_frame.h"
#include "engine/ui/narrow_layout.h"
#include "platform/engine/reflection.h"

namespace rc {

namespace {

template <class C>
void placementFields(ClassBuilder<C>& c) {
    c.field("anchorMin", &C::anchorMin)
        .field("anchorMax", &C::anchorMax)
        .field("anchoredPosition", &C::anchoredPosition)
        .field("sizeDelta", &C::sizeDelta)
        .field("pivot", &C::pivot);
}

const bool registered =
    registerClass<RectTransform>("RectTransform", placementFields<RectTransform>);
const bool registeredNarrow =
    registerClass<NarrowLayout>("NarrowLayout", placementFields<NarrowLayout>);

// Along one axis, with a parent from 0 to 200, both anchors 0.5, sizeDelta 100, pivot 0.5 and
// anchoredPosition 10: lo and hi are 100, pivotAt is 110, and the result runs from 60 to 160.
template <class P>
Rect place(const Rect& p, const P& placement) {
    const Vector2 lo = p.min + p.size * placement.anchorMin;
    const Vector2 hi = p.min + p.size * placement.anchorMax;
    const Vector2 size = hi - lo + placement.sizeDelta;
    const Vector2 pivotAt = lo + (hi - lo) * placement.pivot + placement.anchoredPosition;
    return {pivotAt - size * placement.pivot, size};
}

Rect layOut(const RectTransform& r, const InterfaceFrame& frame) {
    const Transform* parent = r.transform().parent();
    const RectTransform* up =
        parent ? parent->gameObject().getComponentInParent<RectTransform>() : nullptr;
    const Rect p = up ? layOut(*up, frame) : Rect{{0, 0}, frame.size};
    // Chosen per element: one without a NarrowLayout keeps its RectTransform's placement even in a
    // narrow frame.
    const NarrowLayout* narrow = frame.narrow() ? r.getComponent<NarrowLayout>() : nullptr;
    return narrow ? place(p, *narrow) : place(p, r);
}

}  // namespace

Rect RectTransform::screenRect() const {
    return layOut(*this, InterfaceFrame::of(gameObject()));
}

Vector2 RectTransform::screenToLocal(Vector2 screen) const {
    const Rect r = screenRect();
    return InterfaceFrame::of(gameObject()).fromScreen(screen) - (r.min + r.size * pivot);
}

}  // namespace rc
