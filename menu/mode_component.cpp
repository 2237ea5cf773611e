#include "menu/mode_component.h"

#include "platform/device.h"
#include "platform/ui.h"

namespace rc {
namespace {

const bool registered =
    registerClass<ModeComponent>("ModeComponent", [](ClassBuilder<ModeComponent>& c) {
        RC_FIELDS(c, data, ShowLevelImages, started);
        RC_OPERATIONS(c, TryUnlock);
        c.inspectable();
    });

}  // namespace

void ModeComponent::start() {
    TryUnlock();
    started = true;
}

// The first enabling comes before the first frame, which tests the lock itself.
void ModeComponent::onEnable() {
    if (started) TryUnlock();
}

void ModeComponent::TryUnlock() {
    const bool open = SaveStore::getInt(data) == 1;
    if (auto* button = getComponent<Button>()) button->interactable = open;
    if (ShowLevelImages) ShowLevelImages->setActive(open);
}

}  // namespace rc
