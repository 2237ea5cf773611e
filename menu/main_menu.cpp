#include "menu/main_menu.h"

#include "platform/ui.h"

namespace rc {
namespace {

const bool registered = registerClass<MainMenu>("MainMenu", [](ClassBuilder<MainMenu>& c) {
    RC_FIELDS(c, levelVersionCode, cTime);
    // Panels.
    RC_FIELDS(c, MenuUI, NewModesSelection, ModeSelectionUI, AdventureMode, LevelSelectionUI,
              GunSelectionUi, ShopUi, settingPanel, settingPanel2, ExitUi, ExitUi2,
              DailyRewardPanel, LoadingUi, CharacterStickman, crossPromoAd, ComingSoonText,
              Privacy_Panel);
    // The first visit.
    RC_FIELDS(c, Player_First_Btn, PlayerSimpleBtn, Open_LevelPanel, BGFirstTime, HandFirstTime,
              MenuBtnsHide, Hand, Hand2, Massage);
    // Switches, music and progress.
    RC_FIELDS(c, soundButton, soundButton2, musicButton, musicButton2, soundOnOff, MusicSound,
              StoreSound1, StoreSound2, TotalCoinsText, TotalDiamondstext, gift_Boxes, Caught1,
              Caught2, Caught3, Caught4, Caught5, Caught6, Caught7, Wanted1, Wanted2, Wanted3,
              Wanted4, Wanted5, Wanted6, Wanted7);
    // Modes and the boss shortcuts.
    RC_FIELDS(c, ModeSelect, NextArrowBtn, PrevArrowBtn, ModeAnim, LevelTenBtn, LevelTowentyBtn,
              LevelThirtyBtn, LevelFortyBtn, LevelFiftyBtn, LevelSixtyBtn, LevelSeventyBtn,
              BackingBtn, Tutorial_select_button);
    RC_CLASS_FIELDS(c, isSound, isMusic, videoNumber, hasAdShown, Ismainselectload,
                    current_character, tempGunNumber, bulletNumber, gift_Collected);
    // Navigation, settings and the exit dialog.
    RC_OPERATIONS(c, ExitButton, ExitNo, ExitYes, SettingPanel, BackFromSetting, sound, music,
                  BackFromGS, CloseShop, MainMenuPanelActive, ComingSoonActive, ComingSoonDeactive);
    // Links, privacy and analytics.
    RC_OPERATIONS(c, RateUs, rateus, FBUs, YoutubeUs, TwitterUs, OpenPrivacy2, OpenPrivacy,
                  Privacy_link, CrossPrivacy, LoadingTextActive, Closeeee);
    // The first visit.
    RC_OPERATIONS(c, BtnFirstClaimReward, BtnFirstEidAds, BtnFirstMode, BtnFirstTimerBG,
                  BtnSecondlevel, OnOfferActive, PlayerFirstActive, doNothing, Open_LevelOne,
                  SoundActive);
    // Modes.
    RC_OPERATIONS(c, GoToModesSelection, BackFromNewModeSelection, PlayButton, AdventureBtn,
                  PlayerBtn, ModeSelectBackBtn, AdventureModeBackBtn, ModeClick, NextMode,
                  PrevMode);
    // Level panels and the boss shortcuts.
    RC_OPERATIONS(c, OpenLSPanel, LevelSelectionBackButton, LevelTenOpen, LevelTowentyOpen,
                  LevelThirtyOpen, LevelFortyOpen, LevelFiftyOpen, LevelSixtyOpen, LevelSeventyOpen,
                  SelectLevelActive10, SelectLevelActive20, SelectLevelActive30,
                  SelectLevelActive40, SelectLevelActive50, SelectLevelActive60,
                  SelectLevelActive70);
    c.statics([] {
        MainMenu::Instance.reset();
        MainMenu::hasAdShown = false;
        MainMenu::isSound = true;
        MainMenu::isMusic = true;
        MainMenu::tempGunNumber = 1;
        MainMenu::current_character = 0;
        MainMenu::videoNumber = 0;
        MainMenu::Ismainselectload = false;
        MainMenu::bulletNumber = 0;
        MainMenu::gift_Collected = false;
    });
    c.inspectable();
});

}  // namespace

Ref<MainMenu> MainMenu::Instance;
bool MainMenu::hasAdShown = false;

void MainMenu::awake() {
    Instance = this;
}

void MainMenu::start() {}
void MainMenu::update() {}
void MainMenu::ExitButton() {}
void MainMenu::ExitNo() {}
void MainMenu::ExitYes() {}
void MainMenu::SettingPanel() {}
void MainMenu::BackFromSetting() {}
void MainMenu::sound() {}
void MainMenu::music() {}
void MainMenu::BackFromGS() {}
void MainMenu::CloseShop() {}
void MainMenu::MainMenuPanelActive() {}
void MainMenu::ComingSoonActive() {}
void MainMenu::ComingSoonDeactive() {}
void MainMenu::RateUs() {}
void MainMenu::rateus() {}
void MainMenu::FBUs() {}
void MainMenu::YoutubeUs() {}
void MainMenu::TwitterUs() {}
void MainMenu::OpenPrivacy2() {}
void MainMenu::OpenPrivacy() {}
void MainMenu::Privacy_link() {}
void MainMenu::CrossPrivacy() {}
void MainMenu::LoadingTextActive() {}
void MainMenu::Closeeee() {}
void MainMenu::BtnFirstClaimReward() {}
void MainMenu::BtnFirstEidAds() {}
void MainMenu::BtnFirstMode() {}
void MainMenu::BtnFirstTimerBG() {}
void MainMenu::BtnSecondlevel() {}
void MainMenu::OnOfferActive() {}

}  // namespace rc
