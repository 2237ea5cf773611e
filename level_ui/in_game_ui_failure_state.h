#pragma once
// The failure flow and its second chances (more shots, more time, the next level, paid with
// a video or diamonds). Part of InGameUI; its operations are in in_game_ui_failure.cpp.

#include "platform/engine.h"
#include "platform/ui_fwd.h"

namespace rc {

/// What the failure panels show.
struct InGameUIFailure {
    Ref<GameObject> GameOverUi;
    Ref<GameObject> GameOverUi2;
    Ref<Text> LevelFailHintText;
    Ref<GameObject> NoRewardedTxtDiamond;
};

/// The offers of a second chance.
struct InGameUISecondChances {
    Ref<GameObject> ReloadRewardPanel;
    Ref<GameObject> TimerRewardPanel;
};

}  // namespace rc
