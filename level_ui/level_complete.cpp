/*
 * Links the completion panel to the level controller and offers two panel switches as operations
 * callable by name.
 */
#include "level_ui/level_complete.h"

#include <string>

#include "platform/ui.h"

namespace rc {

namespace {

const bool registered =
    registerClass<LevelComplete>("LevelComplete", [](ClassBuilder<LevelComplete>& c) {
        RC_FIELDS(c, gameManager, TotalShots, RateUs, StoreOffer);
        c.inspectable();
        RC_OPERATIONS(c, RateUsQuitButton, ShowStoreOffer);
    });

}  // namespace

void LevelComplete::onEnable() {
    gameManager = findObjectOfType<GameManager>();
}

// Reads `gameManager` unchecked, so `onEnable` must already have found a controller.
void LevelComplete::start() {
    TotalShots->text = std::to_string(gameManager->totalshot);
}

void LevelComplete::RateUsQuitButton() {
    RateUs->setActive(false);
}

void LevelComplete::ShowStoreOffer() {
    StoreOffer->setActive(true);
}

}  // namespace rc
