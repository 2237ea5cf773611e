#include "level_ui/level_complete.h"

#include <string>

namespace rc {

namespace {

const bool registered =
    registerClass<LevelComplete>("LevelComplete", [](ClassBuilder<LevelComplete>& c) {
        c.field("gameManager", &LevelComplete::gameManager);
        c.field("TotalShots", &LevelComplete::TotalShots).field("RateUs", &LevelComplete::RateUs);
        c.field("StoreOffer", &LevelComplete::StoreOffer);
        c.operation("RateUsQuitButton", &LevelComplete::RateUsQuitButton);
        c.operation("ShowStoreOffer", &LevelComplete::ShowStoreOffer);
        c.inspectable();
    });

}  // namespace

void LevelComplete::onEnable() {
    gameManager = findObjectOfType<GameManager>();
}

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
