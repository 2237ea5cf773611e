/*
 * Keeps a slider's value in range, shows it through the anchors of its fill and handle, and lets
 * the pointer set it. A press or drag becomes a fraction along the slider's rectangle, then a
 * value for setValue, which redraws and notifies only when the value changes. At start the loaded
 * value is clamped and shown without notifying anyone.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/interface_frame.h"
#include "engine/ui/selectable_fields.h"

namespace rc {

namespace {
const bool registered = registerClass<Slider>("Slider", [](ClassBuilder<Slider>& c) {
    selectableFields(c);
    // An empty result means the direction is known. Without this check axis() would treat a
    // misspelt one as leftToRight.
    c.contentCheck([](const Slider& s, const auto&) {
        static const char* known[] = {"leftToRight", "rightToLeft", "bottomToTop", "topToBottom"};
        for (const char* k : known)
            if (s.direction == k) return std::string();
        return "unknown direction \"" + s.direction + "\"";
    });
    c.field("value", &Slider::value)
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("direction", &Slider::direction)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged);
});

float clampTo(const Slider& s, float v) {
    // The bounds are ordered first because std::clamp needs low before high, while minValue may be
    // the larger one.
    v = std::clamp(v, std::min(s.minValue, s.maxValue), std::max(s.minValue, s.maxValue));
    return s.wholeNumbers ? std::round(v) : v;
}
}  // namespace

void Slider::setValue(float v) {
    v = clampTo(*this, v);
    if (v == value) return;
    value = v;
    showValue();
    onValueChanged.invoke();
    // A copy, so listeners_ may change during the loop. Each listener gets the current value,
    // which an earlier one may have set anew.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener(value);
}

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0 : (value - minValue) / (maxValue - minValue);
}

void Slider::start() {
    value = clampTo(*this, value);
    showValue();
}

void Slider::onPointerDown(const PointerEventData& event) {
    Selectable::onPointerDown(event);
    follow(event);
}

void Slider::onDrag(const PointerEventData& event) {
    follow(event);
}

// The first part indexes x (0) or y (1); the second is true when minValue lies at the high end of
// that axis.
std::pair<int, bool> Slider::axis() const {
    if (direction == "rightToLeft") return {0, true};
    if (direction == "bottomToTop") return {1, false};
    if (direction == "topToBottom") return {1, true};
    return {0, false};
}

void Slider::follow(const PointerEventData& event) {
    const auto* rect = getComponent<RectTransform>();
    if (!interactable || !rect) return;
    const Rect r = rect->screenRect();
    const auto [i, reversed] = axis();
    if (r.size[i] <= 0) return;
    const Vector2 at = InterfaceFrame::of(gameObject()).fromScreen(event.position);
    // With a rectangle starting at 100 and 200 long, a pointer at 150 gives 0.25, or 0.75 when
    // reversed; in a range of 0 to 10 that is 2.5 or 7.5.
    float t = std::clamp((at[i] - r.min[i]) / r.size[i], 0.0f, 1.0f);
    if (reversed) t = 1 - t;
    setValue(minValue + t * (maxValue - minValue));
}

void Slider::showValue() {
    const auto [i, reversed] = axis();
    const float t = normalizedValue();
    if (fillRect) {
        // The fill grows from the start edge, whichever side that is.
        fillRect->anchorMin[i] = reversed ? 1 - t : 0;
        fillRect->anchorMax[i] = reversed ? 1 : t;
    }
    // Both anchors share one point, so the handle's length along the axis comes from its sizeDelta
    // alone.
    const float at = reversed ? 1 - t : t;
    if (handleRect) handleRect->anchorMin[i] = handleRect->anchorMax[i] = at;
}

}  // namespace rc
