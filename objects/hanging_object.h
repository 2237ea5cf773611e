#pragma once
// The rope of a hanging object: a line from the object up to what it hangs from (its parent).

#include "platform/engine.h"
#include "platform/rendering_fwd.h"

namespace rc {

class HangingObject : public Behaviour {
public:
    /// The object's own two-point line.
    Ref<LineRenderer> strings;

    void update() override;

private:
    bool warned_ = false;
};

}  // namespace rc
