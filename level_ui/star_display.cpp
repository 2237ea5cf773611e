/*
 * Turns the level controller's star count into on/off states for the star objects.
 */
#include "level_ui/star_display.h"

#include <cstddef>

#include "level/game_manager.h"

namespace rc {

namespace {

const bool registered = registerClass<StarDisplay>("StarDisplay", [](ClassBuilder<StarDisplay>& c) {
    RC_FIELDS(c, Stars);
    c.inspectable();
});

}  // namespace

void StarDisplay::onEnable() {
    const int awarded = GameManager::instance->StarsAchieved;
    // Sets both states, clearing stars left lit: 2 awarded lights entries 0 and 1, not 2.
    for (std::size_t i = 0; i < Stars.size(); ++i)
        Stars[i]->setActive(static_cast<int>(i) < awarded);
}

}  // namespace rc
