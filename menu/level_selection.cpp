/*
 * Takes a press on a level button through to the loaded scene, and shows the player's progress on
 * the way in. A press from either button script stores the button's name in the save; two delayed
 * calls later that name is read back and the scene loaded, or the menu is put back if the load is
 * refused. The flag loading_ spans that whole path and keeps a second press out. Separately, the
 * start opens the panel that matches the completed levels and, a moment later, adds up stars and
 * completed levels for the texts.
 */
#include "menu/level_selection.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "level/reward_cool_down.h"
#include "level/save_keys.h"
#include "level/scene_flow.h"
#include "menu/adventure_button_script.h"
#include "menu/button_script.h"
#include "menu/level_progress.h"
#include "menu/main_menu.h"
#include "platform/device.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui.h"

namespace rc {
namespace {

const bool registered =
    registerClass<LevelSelection>("LevelSelection", [](ClassBuilder<LevelSelection>& c) {
        RC_FIELDS(c, levelPanel, Loading, TotalStarsText);
        RC_FIELDS(c, Mode_1Stars, Mode_2Stars, Mode_3Stars, Mode_4Stars, Mode_5Stars, Mode_6Stars,
                  Mode_7Stars, Ten_Levels, Towenty_Levels, Thirty_Levels, Forty_Levels,
                  Fifty_Levels, Sixty_Levels, Seventy_Levels);
        RC_FIELDS(c, TotalStars, CheckTotalStars, Mod1Stars, Mod2Stars, Mod3Stars, Mod4Stars,
                  Mod5Stars, Mod6Stars, Mod7Stars, TenLevels, TowentyLevels, ThirtyLevels,
                  FortyLevels, FiftyLevels, SixtyLevels, SeventyLevels);
        RC_OPERATIONS(c, Panel, LoadLevel, StartLevel, LoadLevelDelay, GetTotalStars, GetModeStars);
        c.statics([] { LevelSelection::instance.reset(); });
        c.inspectable();
    });

// Every level scene's name holds this, the adventure chapter's too.
constexpr std::string_view levelMark = "Level";
// The two waits add up: LoadLevel runs 0.25 after the press and LoadLevelDelay 2 after that, so
// the scene is asked for 2.25 after the press.
constexpr float pressToLoad = 0.25f;
constexpr float loadingPause = 2;
constexpr float afterPanel = 0.01f;
// Long enough to be read, short enough not to stand in the way of the next choice.
constexpr float comingSoonShown = 1.6f;

// The panel the selection opens on: the first row whose key is completed.
struct ProgressPanel {
    int panel;
    int level;
};
// Rows run from the highest level down, because panelByProgress takes the first match. With levels
// 15 and 30 completed but not 45, the rows for 70, 60 and 45 fail and 30 gives panel 2; in rising
// order 15 would win and give panel 1.
constexpr ProgressPanel progressPanels[] = {{5, 70}, {4, 60}, {3, 45}, {2, 30}, {1, 15}};

// The star totals count the classic levels 0 to 80; keys that were never written count 0.
constexpr int lastCountedLevel = 80;

struct Group {
    int LevelSelection::*stars;
    int LevelSelection::*completed;
    Ref<Text> LevelSelection::*starsText;
    Ref<Text> LevelSelection::*completedText;
};
// The position of a row is its group number: GetModeStars works out the level range from it, so
// moving a row would put its counts on another group's texts.
constexpr Group groups[] = {
    {&LevelSelection::Mod1Stars, &LevelSelection::TenLevels, &LevelSelection::Mode_1Stars,
     &LevelSelection::Ten_Levels},
    {&LevelSelection::Mod2Stars, &LevelSelection::TowentyLevels, &LevelSelection::Mode_2Stars,
     &LevelSelection::Towenty_Levels},
    {&LevelSelection::Mod3Stars, &LevelSelection::ThirtyLevels, &LevelSelection::Mode_3Stars,
     &LevelSelection::Thirty_Levels},
    {&LevelSelection::Mod4Stars, &LevelSelection::FortyLevels, &LevelSelection::Mode_4Stars,
     &LevelSelection::Forty_Levels},
    {&LevelSelection::Mod5Stars, &LevelSelection::FiftyLevels, &LevelSelection::Mode_5Stars,
     &LevelSelection::Fifty_Levels},
    {&LevelSelection::Mod6Stars, &LevelSelection::SixtyLevels, &LevelSelection::Mode_6Stars,
     &LevelSelection::Sixty_Levels},
    {&LevelSelection::Mod7Stars, &LevelSelection::SeventyLevels, &LevelSelection::Mode_7Stars,
     &LevelSelection::Seventy_Levels},
};
constexpr int levelsPerGroup = 10;

// The reward dispatcher may have set a total already; adding to it must not wrap around.
int addClamped(int total, int added) {
    // Summed in 64 bits, since an int sum would overflow before it could be clamped: 2147483647 +
    // 3 comes back as 2147483647.
    const std::int64_t sum = std::int64_t{total} + added;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void showNumber(const Ref<Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}

void showIfSet(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

Ref<LevelSelection> LevelSelection::instance;

int LevelSelection::panelByProgress() {
    for (const ProgressPanel& row : progressPanels)
        if (level_progress::isCompleted(keys::levelScene(row.level))) return row.panel;
    return 0;
}

void LevelSelection::onEnable() {
    auto handler = [this](Object* sender, const EventArgs& args) { buttonDown(sender, args); };
    ButtonScript::buttonDown.subscribe(handler, this);
    AdventureButtonScript::buttonDown.subscribe(handler, this);
}

void LevelSelection::onDisable() {
    ButtonScript::buttonDown.unsubscribeAll(this);
    AdventureButtonScript::buttonDown.unsubscribeAll(this);
}

void LevelSelection::start() {
    instance = this;
    Panel(panelByProgress());
    invoke("GetTotalStars", afterPanel);
    invoke("GetModeStars", afterPanel);
}

void LevelSelection::Panel(int panelNum) {
    // A number outside the list leaves the panel that is open now untouched, because the check
    // comes before the loop that hides them all.
    if (panelNum < 0 || panelNum >= static_cast<int>(levelPanel.size())) {
        log::warning("LevelSelection: there is no level panel " + std::to_string(panelNum));
        return;
    }
    for (const Ref<GameObject>& panel : levelPanel) showIfSet(panel, false);
    showIfSet(levelPanel[panelNum], true);
}

void LevelSelection::buttonDown(Object* sender, const EventArgs&) {
    if (const auto* button = dynamic_cast<const GameObject*>(sender)) buttonDown(button->name());
}

// One press starts one load: presses made while a level is on its way are not taken.
void LevelSelection::buttonDown(std::string_view buttonName) {
    if (loading_ || buttonName.find(levelMark) == std::string_view::npos) return;
    // Set before the wait begins, so a second press cannot overwrite the saved name before
    // LoadLevelDelay reads it.
    loading_ = true;
    SaveStore::setString(keys::LevelName, buttonName);
    invoke("LoadLevel", pressToLoad);
}

void LevelSelection::LoadLevel() {
    StartLevel();
}

void LevelSelection::StartLevel() {
    // Set here too, for a call that does not come through buttonDown; such a call loads whatever
    // name was saved last.
    loading_ = true;
    gameObject().setActive(false);
    showIfSet(Loading, true);
    invoke("LoadLevelDelay", loadingPause);
}

void LevelSelection::LoadLevelDelay() {
    const std::string levelName = SaveStore::getString(keys::LevelName);
    if (!scenes::loadLevel(levelName)) {
        refused(levelName);
        return;
    }
    // Reached only once the load was accepted, so a refused level leaves the saved cool-down time
    // as it was.
    reward_cool_down::saveAt(WallClock::now());
}

// The player is back where the press was made; a level of the game that is not built yet
// says so instead of doing nothing.
void LevelSelection::refused(const std::string& levelName) {
    // Without this, buttonDown would go on ignoring every press after one refused load.
    loading_ = false;
    showIfSet(Loading, false);
    gameObject().setActive(true);
    MainMenu* menu = MainMenu::Instance.get();
    if (!menu || !scenes::isLevel(SceneManager::buildIndexOf(levelName))) return;
    menu->ComingSoonActive();
    menu->invoke("ComingSoonDeactive", comingSoonShown);
}

void LevelSelection::GetTotalStars() {
    int stars = 0;
    for (int i = 0; i <= lastCountedLevel; ++i)
        stars += level_progress::stars(keys::sceneStars(keys::levelScene(i)));
    // Adds to the value already held instead of replacing it: 12 held and 30 counted show 42, and
    // another call would add the 30 again.
    TotalStars = addClamped(TotalStars, stars);
    for (const Ref<Text>& text : TotalStarsText) showNumber(text, TotalStars);
}

// Group 1 also counts a level 0, which no save holds.
void LevelSelection::GetModeStars() {
    for (int g = 0; g < static_cast<int>(std::size(groups)); ++g) {
        const Group& group = groups[g];
        // Index 0 covers levels 0 to 10, index 1 covers 11 to 20 and index 6 covers 61 to 70, so
        // no level is counted in two groups.
        const int first = g == 0 ? 0 : g * levelsPerGroup + 1;
        for (int i = first; i <= (g + 1) * levelsPerGroup; ++i) {
            const std::string scene = keys::levelScene(i);
            this->*group.stars =
                addClamped(this->*group.stars, level_progress::stars(keys::sceneStars(scene)));
            this->*group.completed =
                addClamped(this->*group.completed, level_progress::completed(scene));
        }
        showNumber(this->*group.starsText, this->*group.stars);
        showNumber(this->*group.completedText, this->*group.completed);
    }
}

}  // namespace rc
