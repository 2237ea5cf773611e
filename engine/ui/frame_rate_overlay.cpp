/*
 * Builds and updates a small on-screen readout of the frame rate. open makes a canvas object with
 * a backing plate below it and a text label below the plate, then adds the behaviour and gives it
 * the text. update gathers frames and unscaled seconds, and rewrites the text once enough time has
 * passed.
 */
#include "engine/ui/frame_rate_overlay.h"

#include <cstdio>
#include <string>

#include "platform/engine/reflection.h"
#include "platform/engine/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace rc {
namespace {

// Seconds of unscaled time between two changes of the text.
constexpr double readoutEvery = 0.5;
// Above the advert's panel, which covers every canvas of the game.
constexpr int overlaySortingOrder = 2000;
constexpr Vector2 plateSize{230, 40};

const bool registered =
    registerClass<FrameRateOverlay>("FrameRateOverlay", [](ClassBuilder<FrameRateOverlay>&) {});

RectTransform* cornerRect(GameObject& object) {
    auto* rect = object.addComponent<RectTransform>();
    // Both anchors and the pivot share one corner, so the offset is a margin and sizeDelta is the
    // plate's full size.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->anchoredPosition = {8, 8};
    rect->sizeDelta = plateSize;
    return rect;
}

}  // namespace

FrameRateOverlay* FrameRateOverlay::open() {
    GameObject* root = GameObject::create("Frame Rate Overlay");
    GameObject::dontDestroyOnLoad(root);
    root->addComponent<Canvas>()->sortingOrder = overlaySortingOrder;
    GameObject* plate = GameObject::create("Frame Rate Plate");
    plate->transform().setParent(&root->transform(), false);
    cornerRect(*plate);
    auto* backing = plate->addComponent<Image>();
    backing->color = {0, 0, 0, 0.65f};
    // Keeps the plate out of EventSystem::raycastAll, so that controls beneath it still receive
    // the pointer; the label does the same.
    backing->raycastTarget = false;
    GameObject* label = GameObject::create("Frame Rate");
    label->transform().setParent(&plate->transform(), false);
    auto* rect = label->addComponent<RectTransform>();
    // Anchors at opposite corners with no extra size stretch the label over the plate.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    auto* text = label->addComponent<Text>();
    text->text = "-- fps";
    text->fontSize = 22;
    text->color = {1, 1, 1, 1};
    text->raycastTarget = false;
    auto* overlay = root->addComponent<FrameRateOverlay>();
    overlay->readout_ = text;
    return overlay;
}

void FrameRateOverlay::close() {
    // The behaviour sits on the root object, so the plate and label below it go too.
    GameObject::destroy(&gameObject());
}

void FrameRateOverlay::update() {
    ++frames_;
    seconds_ += Time::unscaledDeltaTime();
    // Frames keep adding up until the interval is full, so both divisors below are above zero: 30
    // frames in 0.5 s read "60 fps  16.7 ms".
    if (seconds_ < readoutEvery || !readout_) return;
    char line[64];
    std::snprintf(line, sizeof line, "%.0f fps  %.1f ms", frames_ / seconds_,
                  1000 * seconds_ / frames_);
    readout_->text = line;
    frames_ = 0;
    seconds_ = 0;
}

}  // namespace rc
