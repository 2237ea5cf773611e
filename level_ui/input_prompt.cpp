/*
 * Chooses between two inspector-set strings by touch support and writes the choice into the
 * neighbouring Text.
 */
#include "level_ui/input_prompt.h"

#include "platform/input.h"
#include "platform/ui.h"

namespace rc {
namespace {

const bool registered = registerClass<InputPrompt>("InputPrompt", [](ClassBuilder<InputPrompt>& c) {
    RC_FIELDS(c, touchText, mouseText);
    c.inspectable();
});

}  // namespace

void InputPrompt::onEnable() {
    auto* text = getComponent<Text>();
    // With no Text the component stays enabled, so the next enable checks again.
    if (!text) {
        log::error("InputPrompt on '" + name() + "': no Text beside it");
        return;
    }
    text->text = Input::touchScreenAvailable() ? touchText : mouseText;
}

}  // namespace rc
