#pragma once
// A slider: dragging (or pressing) over it sets the value by the pointer's place along its
// rectangle, from `minValue` at the start edge to `maxValue` at the end edge, in its
// `direction`. `fillRect` stretches from the start edge to the value, and `handleRect`
// sits at it.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/reflection.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace rc {

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// "leftToRight" (the default), "rightToLeft", "bottomToTop" or "topToBottom".
    std::string direction = "leftToRight";
    /// Optional elements that show the value.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    /// Bound calls run after each change of the value (with their own bound argument).
    CallList onValueChanged;

    /// The current value; content may set it, and it is clamped at start. Code sets it
    /// through setValue, which tells the listeners.
    float value = 0;

    /// Sets the value, clamped to minValue..maxValue (and rounded with wholeNumbers); a
    /// change runs `onValueChanged` and the listeners with the new value.
    void setValue(float value);
    void addListener(std::function<void(float)> listener) {
        listeners_.push_back(std::move(listener));
    }
    /// The value's place between minValue and maxValue, 0..1.
    float normalizedValue() const;

    void start() override;
    void onPointerDown(const PointerEventData& event) override;
    void onDrag(const PointerEventData& event) override;

private:
    void follow(const PointerEventData& event);
    /// The axis (0 x, 1 y) and whether the value grows against it.
    std::pair<int, bool> axis() const;
    void showValue();

    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace rc
