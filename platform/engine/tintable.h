#pragma once
// Anything drawn with a colour that animations and the game may change: sprites,
// shapes, lines, texts and interface images implement it.

#include "platform/engine/math.h"

namespace rc {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color tint() const = 0;
    virtual void setTint(const Color& color) = 0;
};

}  // namespace rc
