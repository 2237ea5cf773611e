#pragma once
// The close button of a menu panel that has no handler of its own to close it yet (the
// cross-promotion panel, the daily reward before its claim exists, the panels of the shop's
// later tabs): a press hides the panel.

#include "platform/engine.h"

namespace rc {

class ClosePanel : public Behaviour {
public:
    /// The panel hidden; unset hides the object the component is on.
    Ref<GameObject> panel;

    void Close();
};

}  // namespace rc
