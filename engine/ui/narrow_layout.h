#pragma once
// A second placement for an interface element, used instead of its RectTransform's while
// its frame is narrow (InterfaceFrame::narrow, a portrait window): the top bar's second
// row, the video deal below the completion panel. Content puts it beside the element's
// RectTransform; the game never sees it, and its fields mean what the RectTransform's do.

#include "platform/engine/behaviour.h"

namespace rc {

class NarrowLayout : public Behaviour {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0};
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};
};

}  // namespace rc
