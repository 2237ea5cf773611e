#pragma once
// The level-selection controller of the menu: it hears the presses of every level button,
// classic and adventure, starts the chosen level after a short loading pause, opens the
// level panel that the player's progress has reached and counts the stars won.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/ui_fwd.h"

namespace rc {

class LevelSelection : public Behaviour {
public:
    /// The controller of the running menu; unset until one has started in this menu scene.
    static Ref<LevelSelection> instance;

    /// One panel per group of ten levels, 0 = levels 1 to 10 … 6 = levels 61 to 70.
    std::vector<Ref<GameObject>> levelPanel;
    /// Shown while a level is about to load.
    Ref<GameObject> Loading;
    /// Two texts showing the total stars.
    std::vector<Ref<Text>> TotalStarsText;
    // Stars won and levels completed per group, shown on the mode buttons.
    Ref<Text> Mode_1Stars, Mode_2Stars, Mode_3Stars, Mode_4Stars, Mode_5Stars, Mode_6Stars,
        Mode_7Stars;
    Ref<Text> Ten_Levels, Towenty_Levels, Thirty_Levels, Forty_Levels, Fifty_Levels, Sixty_Levels,
        Seventy_Levels;

    /// Running total of the classic levels' stars; the reward dispatcher may overwrite it.
    int TotalStars = 0;
    /// Written only by the reward dispatcher.
    int CheckTotalStars = 0;
    int Mod1Stars = 0, Mod2Stars = 0, Mod3Stars = 0, Mod4Stars = 0, Mod5Stars = 0, Mod6Stars = 0,
        Mod7Stars = 0;
    int TenLevels = 0, TowentyLevels = 0, ThirtyLevels = 0, FortyLevels = 0, FiftyLevels = 0,
        SixtyLevels = 0, SeventyLevels = 0;

    /// The level panel that the saved progress has reached, 0 to 5.
    static int panelByProgress();

    void onEnable() override;
    void onDisable() override;
    void start() override;

    /// Shows level panel `panelNum` alone.
    void Panel(int panelNum);
    /// A level button was pressed; `sender` is the button's object.
    void buttonDown(Object* sender, const EventArgs& args);
    /// The pressed button's name, which is the scene it starts.
    void buttonDown(std::string_view buttonName);
    void LoadLevel();
    void StartLevel();
    void LoadLevelDelay();
    void GetTotalStars();
    void GetModeStars();

private:
    void refused(const std::string& levelName);

    bool loading_ = false;
};

}  // namespace rc
