/*
 * Activates the referenced panel when its operation `Open` runs, and does nothing when none is
 * set.
 */
#include "menu/open_panel.h"

namespace rc {
namespace {

const bool registered = registerClass<OpenPanel>("OpenPanel", [](ClassBuilder<OpenPanel>& c) {
    RC_FIELDS(c, panel);
    RC_OPERATIONS(c, Open);
});

}  // namespace

void OpenPanel::Open() {
    if (panel) panel->setActive(true);
}

}  // namespace rc
