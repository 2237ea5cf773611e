#include "level_ui/saved_count.h"

#include "platform/device.h"
#include "platform/ui.h"

namespace rc {
namespace {

const bool registered = registerClass<SavedCount>("SavedCount", [](ClassBuilder<SavedCount>& c) {
    RC_FIELDS(c, key);
    c.inspectable();
});

}  // namespace

void SavedCount::onEnable() {
    if (!getComponent<Text>()) {
        log::error("SavedCount on '" + name() + "': no Text beside it");
        setEnabled(false);
        return;
    }
    showing_ = false;
    update();
}

// The text is written only when the number changes, not at every frame.
void SavedCount::update() {
    const int value = SaveStore::getInt(key);
    if (showing_ && value == shown_) return;
    show(value);
}

void SavedCount::show(int value) {
    if (auto* text = getComponent<Text>()) text->text = std::to_string(value);
    shown_ = value;
    showing_ = true;
}

}  // namespace rc
