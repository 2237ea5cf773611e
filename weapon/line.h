#pragma once
// A fixed line from its object toward a point far to the right.

#include "platform/engine.h"
#include "platform/rendering_fwd.h"

namespace rc {

class line : public Behaviour {
public:
    Ref<LineRenderer> lineRenderer;

    void update() override;
};

}  // namespace rc
