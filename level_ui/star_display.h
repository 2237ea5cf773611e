#pragma once
// The stars of a finished level, drawn over the completion panel: the n-th star is lit when
// the level controller awarded at least n stars.

#include <vector>

#include "platform/engine.h"

namespace rc {

class StarDisplay : public Behaviour {
public:
    /// The lit first, second and third star.
    std::vector<Ref<GameObject>> Stars;

    void onEnable() override;
};

}  // namespace rc
