#pragma once
// A container of classic level buttons that names them "Level1", "Level2" … in the order of
// its children, writes each name on the button's label and links each button's lock to the
// button before it.

#include <vector>

#include "platform/engine.h"

namespace rc {

class Levels : public Behaviour {
public:
    /// The container's direct children, in order; filled when the container wakes.
    std::vector<Ref<GameObject>> childs;

    void awake() override;
};

}  // namespace rc
