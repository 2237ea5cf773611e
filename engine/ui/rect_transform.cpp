#include "platform/ui/rect_transform.h"

#include "platform/engine/reflection.h"
#include "platform/rendering/screen.h"

namespace rc {

namespace {

const bool registered =
    registerClass<RectTransform>("RectTransform", [](ClassBuilder<RectTransform>& c) {
        c.field("anchorMin", &RectTransform::anchorMin)
            .field("anchorMax", &RectTransform::anchorMax)
            .field("anchoredPosition", &RectTransform::anchoredPosition)
            .field("sizeDelta", &RectTransform::sizeDelta)
            .field("pivot", &RectTransform::pivot);
    });

Rect parentRect(const RectTransform& r) {
    const Transform* parent = r.transform().parent();
    const RectTransform* up =
        parent ? parent->gameObject().getComponentInParent<RectTransform>() : nullptr;
    return up ? up->screenRect() : Rect{{0, 0}, {Screen::width(), Screen::height()}};
}

}  // namespace

Rect RectTransform::screenRect() const {
    const Rect p = parentRect(*this);
    const Vector2 lo = p.min + p.size * anchorMin;
    const Vector2 hi = p.min + p.size * anchorMax;
    const Vector2 size = hi - lo + sizeDelta;
    const Vector2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition;
    return {pivotAt - size * pivot, size};
}

Vector2 RectTransform::screenToLocal(Vector2 screen) const {
    const Rect r = screenRect();
    return screen - (r.min + r.size * pivot);
}

}  // namespace rc
