#pragma once
// Opens a panel that has no handler of its own to open it.

#include "platform/engine.h"

namespace rc {

class OpenPanel : public Behaviour {
public:
    Ref<GameObject> panel;

    void Open();
};

}  // namespace rc
