#pragma once
// The completion flow: the celebration, the stars, the coin count-up, the rewards offered
// and the ways on. Part of InGameUI; its operations are in in_game_ui_completion.cpp.

#include <vector>

#include "platform/audio_fwd.h"
#include "platform/engine.h"
#include "platform/rendering_fwd.h"
#include "platform/ui_fwd.h"

namespace rc {

/// What the completion flow touches.
struct InGameUICompletion {
    bool completed_bool = false;
    float health = 0;
    int IsLevelCurrent = 0;
    Ref<Camera> StarCamera;
    Ref<GameObject> TempCamObject;
    bool diamondsPaid = false;
    Ref<GameObject> GameCompleteUI;
    Ref<GameObject> GameCompleteUI2;
    Ref<GameObject> Congrates;
    Ref<AudioSource> CongratesSound;
    std::vector<Ref<GameObject>> StarsCongrates;
    Ref<Image> healthBar;
    std::vector<Ref<GameObject>> ShineBar;
    std::vector<Ref<GameObject>> BossesBox;
    std::vector<Ref<GameObject>> Gidnap;
    Ref<GameObject> VideoDealPanel;
    Ref<GameObject> TenPerc;
    /// The completion panel's offer to double the coin balance for a video, once a run.
    Ref<GameObject> DoubleCoinsBtn;
    std::vector<Ref<Text>> CoinsRecievedText;
    std::vector<Ref<Text>> Diamonds_Received;
    Ref<AudioSource> CoinSound;
    Ref<GameObject> next_Normal;
    Ref<GameObject> next_Animated;
    Ref<GameObject> NextBtn2;
    Ref<GameObject> Next_Main;
    Ref<GameObject> rateus_panel;
    Ref<GameObject> StarCameraObject;
    Ref<Text> LevelCurrentNo;
    Ref<GameObject> goto_gun_store_panel;
    Ref<Text> goto_gun_store_panel_text;
    std::vector<Ref<Text>> store_panel_dialogs;
};

}  // namespace rc
