#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/selectable_fields.h"

namespace rc {

namespace {
const bool registered = registerClass<Slider>("Slider", [](ClassBuilder<Slider>& c) {
    selectableFields(c);
    c.field("value", &Slider::value)
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged);
});

float clampTo(const Slider& s, float v) {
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

void Slider::follow(const PointerEventData& event) {
    const auto* rect = getComponent<RectTransform>();
    if (!interactable || !rect) return;
    const Rect r = rect->screenRect();
    if (r.size.x <= 0) return;
    const float t = std::clamp((event.position.x - r.min.x) / r.size.x, 0.0f, 1.0f);
    setValue(minValue + t * (maxValue - minValue));
}

void Slider::showValue() {
    const float t = normalizedValue();
    if (fillRect) fillRect->anchorMax.x = t;
    if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = t;
}

}  // namespace rc
