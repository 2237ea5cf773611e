#pragma once
// The panels of the main menu, the first visit's overlays and what the menu shows of the
// player's progress. Part of MainMenu; its operations are in main_menu.cpp.

#include <vector>

#include "platform/engine.h"
#include "platform/ui_fwd.h"

namespace rc {

/// The panels the menu switches between; shown and hidden is the object's active flag.
struct MainMenuPanels {
    Ref<GameObject> MenuUI;
    Ref<GameObject> NewModesSelection;
    Ref<GameObject> ModeSelectionUI;
    Ref<GameObject> AdventureMode;
    Ref<GameObject> LevelSelectionUI;
    Ref<GameObject> GunSelectionUi;
    /// The shop's not-enough-funds panel.
    Ref<GameObject> ShopUi;
    Ref<GameObject> settingPanel;
    Ref<GameObject> settingPanel2;
    /// The game opens `ExitUi2`; `ExitUi` is only ever hidden.
    Ref<GameObject> ExitUi;
    Ref<GameObject> ExitUi2;
    Ref<GameObject> DailyRewardPanel;
    Ref<GameObject> LoadingUi;
    /// The figure standing in the menu, hidden while a full-screen panel covers it.
    Ref<GameObject> CharacterStickman;
    /// Shown at most once a run.
    Ref<GameObject> crossPromoAd;
    Ref<GameObject> ComingSoonText;
    /// The two privacy panels.
    std::vector<Ref<GameObject>> Privacy_Panel;
};

/// The first visit's tutorial: overlays 0 to 5 (5 is the adventure hint) and what it holds back.
struct MainMenuFirstVisit {
    Ref<GameObject> Player_First_Btn;
    Ref<GameObject> PlayerSimpleBtn;
    Ref<GameObject> Open_LevelPanel;
    std::vector<Ref<GameObject>> BGFirstTime;
    std::vector<Ref<GameObject>> HandFirstTime;
    /// Made non-interactable during the first visit; empty entries are skipped.
    std::vector<Ref<Button>> MenuBtnsHide;
    /// The gun shop's guided purchase.
    Ref<GameObject> Hand;
    Ref<GameObject> Hand2;
    Ref<GameObject> Massage;
};

/// The switches, the music and what the menu shows of the player's progress.
struct MainMenuDisplay {
    Ref<Image> soundButton;
    Ref<Image> soundButton2;
    Ref<Image> musicButton;
    Ref<Image> musicButton2;
    /// Entry 0 while a switch is on, entry 1 while it is off.
    std::vector<AssetRef> soundOnOff;
    Ref<GameObject> MusicSound;
    Ref<GameObject> StoreSound1;
    Ref<GameObject> StoreSound2;
    /// Two counters each.
    std::vector<Ref<Text>> TotalCoinsText;
    std::vector<Ref<Text>> TotalDiamondstext;
    /// The treasure boxes of levels 4, 6 and 16.
    std::vector<Ref<Image>> gift_Boxes;
    // Per boss: a caught marker and a wanted poster.
    Ref<GameObject> Caught1, Caught2, Caught3, Caught4, Caught5, Caught6, Caught7;
    Ref<GameObject> Wanted1, Wanted2, Wanted3, Wanted4, Wanted5, Wanted6, Wanted7;
};

}  // namespace rc
