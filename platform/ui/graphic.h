#pragma once
// An interface element that draws: images and texts. A graphic with `raycastTarget` is
// found by the interface ray cast (and so takes pointer events) inside its rectangle.

#include "platform/engine/behaviour.h"
#include "platform/engine/tintable.h"

namespace rc {

class Graphic : public Behaviour, public Tintable {
public:
    Color color;
    bool raycastTarget = true;

    Color tint() const override { return color; }
    void setTint(const Color& c) override { color = c; }
};

}  // namespace rc
