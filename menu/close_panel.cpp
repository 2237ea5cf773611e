/*
 * Offers one operation, `Close`, that hides a panel.
 */
#include "menu/close_panel.h"

namespace rc {
namespace {

const bool registered = registerClass<ClosePanel>("ClosePanel", [](ClassBuilder<ClosePanel>& c) {
    RC_FIELDS(c, panel);
    RC_OPERATIONS(c, Close);
});

}  // namespace

void ClosePanel::Close() {
    // The fallback hides the component's own object, so `panel` may stay unset.
    if (panel)
        panel->setActive(false);
    else
        gameObject().setActive(false);
}

}  // namespace rc
