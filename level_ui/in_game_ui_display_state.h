#pragma once
// The level's heads-up display: the shoot and pause buttons, the time bar, the shot and
// time targets and the counters. Part of InGameUI; its operations are in in_game_ui.cpp.

#include "platform/engine.h"
#include "platform/ui_fwd.h"

namespace rc {

/// What the display flow shows and hides.
struct InGameUIDisplay {
    Ref<GameObject> HudUI;
    Ref<GameObject> ShootBtn;
    Ref<GameObject> PauseBtn;
    Ref<GameObject> TimeBar;
    Ref<GameObject> ButtonHider;
    Ref<Text> LevelNo;
    Ref<Text> LevelStarterTxt;
    Ref<Text> TargetShotText;
    Ref<Text> TargetTimeText;
    Ref<Text> TargetCompleteText;
    Ref<Text> LaserCountText;
    Ref<Text> RemTimeText;
    Ref<Text> Levels_Time;
    Ref<GameObject> TotalDiamondText;
    Ref<GameObject> TotalDiamondTextExtra;
};

}  // namespace rc
