#pragma once
// A diagnostic: names the interface elements under each press.

#include "platform/engine.h"
#include "platform/ui_fwd.h"

namespace rc {

class FiringAGraphicsRay : public Behaviour {
public:
    /// Shows the names; the text of the object named "info" when left unset.
    Ref<Text> txt;

    void start() override;
    void update() override;
};

}  // namespace rc
