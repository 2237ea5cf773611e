#pragma once
// Touch aiming: while one finger holds the aiming area, the touched world point becomes
// the level controller's aim point. Also feeds the move slider to the shared input holder
// and runs the tutorial hand of one early level.

#include "level/game_manager.h"
#include "platform/engine.h"
#include "platform/ui_fwd.h"

namespace rc {

class HUD : public Behaviour {
public:
    /// The running display, set on its first frame.
    static Ref<HUD> instance;

    Ref<Slider> MoveSlider;
    Ref<GameManager> gameManager;
    /// The tutorial hand of scene 56.
    Ref<GameObject> hand54;
    /// Touches may move the aim point; held back for the first seconds of scene 8.
    bool canSetCursorPosition = true;

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

private:
    Routine ShowHint();
    Routine DisableHint();
    void aim();
};

}  // namespace rc
