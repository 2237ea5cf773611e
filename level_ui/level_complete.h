#pragma once
// The completion panel's own component: it shows the level's shot budget, closes the
// rating dialog on the panel and opens the gun-shop suggestion.

#include "level/game_manager.h"
#include "platform/engine.h"
#include "platform/ui_fwd.h"

namespace rc {

class LevelComplete : public Behaviour {
public:
    /// The scene's level controller, found each time the panel is shown.
    Ref<GameManager> gameManager;
    /// Shows the level's `totalshot`.
    Ref<Text> TotalShots;
    /// The rating dialog on the panel.
    Ref<GameObject> RateUs;
    /// The gun-shop suggestion that the panel offers.
    Ref<GameObject> StoreOffer;

    void onEnable() override;
    void start() override;

    /// Hides the rating dialog.
    void RateUsQuitButton();
    /// Shows the gun-shop suggestion.
    void ShowStoreOffer();
};

}  // namespace rc
