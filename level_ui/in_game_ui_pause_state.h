#pragma once
// The pause panels, the settings with their sound and music switches, the privacy text and
// the ways home. Part of InGameUI; its operations are in in_game_ui_pause.cpp.

#include <vector>

#include "platform/engine.h"
#include "platform/ui_fwd.h"

namespace rc {

/// What pausing, the settings and the way home touch.
struct InGameUIPause {
    float prevTimeScale = 1;
    Ref<GameObject> PauseUi;
    Ref<GameObject> PauseUi2;
    Ref<GameObject> SettingsPanel;
    Ref<GameObject> SettingsPanel2;
    Ref<Text> PauseText;
    Ref<Image> soundButton;
    Ref<Image> soundButton2;
    Ref<Image> musicButton;
    Ref<Image> musicButton2;
    /// Entry 0 while a switch is on, entry 1 while it is off.
    std::vector<AssetRef> soundOnOff;
    std::vector<Ref<GameObject>> HomeBtnMain;
    std::vector<Ref<GameObject>> HomeFirstTimeBtn;
    Ref<GameObject> LoadingPanel;
    std::vector<Ref<GameObject>> Privacy_Panel;
};

}  // namespace rc
