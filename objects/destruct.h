#pragma once
// A panel that a control removes.

#include "platform/engine.h"

namespace rc {

class Destruct : public Behaviour {
public:
    void DestroyCurrentPanel();
};

}  // namespace rc
