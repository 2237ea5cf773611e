#include "weapon/sho_this.h"

#include "weapon/input_controller.h"

namespace rc {
namespace {

const bool registered = registerClass<ShoThis>("ShoThis", [](ClassBuilder<ShoThis>& c) {
    RC_FIELDS(c, levelNo, isHelpLevel);
    c.statics([] {
        ShoThis::instance.reset();
        // The input holder is no behaviour of its own; its slider value starts a run at rest.
        InputController::Vertical = 0;
    });
});

}  // namespace

Ref<ShoThis> ShoThis::instance;

void ShoThis::awake() {
    instance = this;
}

}  // namespace rc
