// The completion flow of the interface: the celebration, the progress written for later
// levels, the completion panel with its coins, stars and chapter bar, and the ways on.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/loading_ad_panel.h"
#include "ads/rewarded_on_complete.h"
#include "level/balances.h"
#include "level/menu_choices.h"
#include "level/save_keys.h"
#include "level/scene_flow.h"
#include "level/scene_rules.h"
#include "level_ui/in_game_ui.h"
#include "level_ui/ui_parts.h"
#include "platform/analytics.h"
#include "platform/animation.h"
#include "platform/device.h"
#include "platform/ui.h"

namespace rc {

using namespace ui_parts;

namespace {

constexpr int none = -1;

// The per-scene rules of the completion flow; the tables below add the boss chapters' keys,
// the detours and the chapter bar.
enum class Rule {
    Level,              ///< completing draws the chapter bar and the boss portraits
    AnimatedNext,       ///< the next button comes animated after 0.25 s
    PlainNextOnReplay,  ///< a player who finished the game goes on without the shop detour
    CageHides,          ///< winning with no enemy left hides the level controller's Cage
    CoinsAtOnce,        ///< the coins show at once instead of counting up
    AdventureMode,      ///< completing saves Is_Adventuremode
    VideoDeal,          ///< the completion panel opens the video deal
    PathKey,            ///< Lines_For_Levels_Above_60 saves the level's LevelScene key
    DetourToMenu,       ///< the detour button goes to the menu
    LastLevel,          ///< the bar lights its end marker; next finishes the game
};
constexpr scenes::SceneRule<Rule> sceneRules[] = {
    {scenes::level1, scenes::adventure10, Rule::Level},
    {scenes::level3, scenes::level7, Rule::AnimatedNext},
    {scenes::level7, scenes::level67, Rule::PlainNextOnReplay},
    {scenes::level6, Rule::CoinsAtOnce},
    {scenes::level17, Rule::CageHides},
    {scenes::level28, scenes::andLater, Rule::AdventureMode},
    {scenes::level63, scenes::level67, Rule::PathKey},
    {scenes::level70, Rule::DetourToMenu},
    {scenes::adventure10, Rule::LastLevel},
    {scenes::level5, Rule::VideoDeal},
    {scenes::level10, Rule::VideoDeal},
    {scenes::level15, Rule::VideoDeal},
    {scenes::level20, Rule::VideoDeal},
    {scenes::level25, Rule::VideoDeal},
    {scenes::level30, Rule::VideoDeal},
    {scenes::level35, Rule::VideoDeal},
    {scenes::level40, Rule::VideoDeal},
    {scenes::level45, Rule::VideoDeal},
    {scenes::level50, Rule::VideoDeal},
    {scenes::level55, Rule::VideoDeal},
    {scenes::level60, Rule::VideoDeal},
    {scenes::level65, Rule::VideoDeal},
    {scenes::level70, Rule::VideoDeal},
    {scenes::adventure5, Rule::VideoDeal},
    {scenes::adventure10, Rule::VideoDeal},
};

constexpr int coinStep = 20;
// The celebration's stars stand on an arc centred over the cheer, biggest in the middle.
constexpr float cheerStarSpacing = 120;
constexpr float cheerStarTop = 200;
constexpr float cheerStarDrop = 12.5f;
constexpr float cheerStarBiggest = 110;
constexpr float cheerStarShrink = 20;
constexpr float cheerStarSmallest = 70;
constexpr float coinStepSeconds = 0.05f;
// Read by the detour of level 9; the saved-state header does not list it.
constexpr std::string_view SelectBtn10 = "SelectBtn10";

// The levels before a boss: completing one marks the boss's shield as weakened
// ("GunTwoHit" + boss number).
struct PreBossLevel {
    int scene;
    std::array<int, 2> bosses;
};
constexpr PreBossLevel preBossLevels[] = {
    {scenes::level9, {2, none}},     {scenes::level19, {3, none}}, {scenes::level29, {4, 5}},
    {scenes::level39, {none, none}}, {scenes::level49, {6, 7}},    {scenes::level59, {none, none}},
    {scenes::level69, {8, none}},
};

// Boss levels: completing one catches the boss and opens the next mode.
struct BossLevel {
    int scene;
    int caught;  ///< the number in "IsCaught…"
    int mode;    ///< the number in "stickman_mode…"
};
constexpr BossLevel bossLevels[] = {
    {scenes::level10, 1, 2},    {scenes::level20, 2, 3}, {scenes::level30, 3, 4},
    {scenes::level40, 4, 5},    {scenes::level50, 5, 6}, {scenes::level60, 6, 7},
    {scenes::level70, 7, none},
};

// Keys written when the player leaves a level with the next button.
struct LeavingKeys {
    int scene;
    int mode;                      ///< the number in "stickman_mode…"
    std::array<int, 2> storeBoss;  ///< the numbers in "IsStoreBoss…"
};
constexpr LeavingKeys leavingKeys[] = {
    {scenes::level10, 2, {none, none}}, {scenes::level20, 3, {none, none}},
    {scenes::level30, 4, {none, none}}, {scenes::level40, 5, {none, none}},
    {scenes::level49, none, {6, 7}},    {scenes::level50, 6, {none, none}},
    {scenes::level60, 7, {none, none}}, {scenes::level69, none, {8, none}},
};

// The gun-shop detour before a boss: the guided visits it requests, whether it goes to the
// shop at once or only leaves the request for later, and when it notes that the player took
// the detour ("BeforeBossLevel").
enum class NoteDetour { Never, Always, UnlessGunChosen };
struct Detour {
    int scene;
    std::array<int, 2> storeBoss;  ///< the numbers in "IsStoreBoss…"
    bool toShop;
    NoteDetour note;
};
constexpr Detour detours[] = {
    {scenes::level9, {2, none}, true, NoteDetour::UnlessGunChosen},
    {scenes::level19, {3, none}, true, NoteDetour::Always},
    {scenes::level29, {4, 5}, true, NoteDetour::Always},
    {scenes::level49, {6, 7}, false, NoteDetour::Never},
    {scenes::level69, {8, none}, false, NoteDetour::Never},
};

// The chapter bar by the level's position in its chapter: the bar steps scheduled at once
// and after 0.6 s, and the markers: entries 0 to `hiddenThrough` are hidden except
// `shown`, which is shown.
struct BarPosition {
    std::string_view now;
    std::string_view later;
    int hiddenThrough;
    int shown;
};
constexpr BarPosition barPositions[] = {
    {"", "BarActive1", 8, 0},
    {"BarActive1", "BarActive2", 8, 1},
    {"BarActive3", "BarActive4", 8, 2},
    {"BarActive5", "BarActive4", 8, 3},
    {"BarActive6", "BarActive4", 8, 4},
    {"BarActive8", "BarActive7", 8, 5},
    {"BarActive9", "BarActive4", 8, 6},
    {"BarActive10", "BarActive4", 8, 7},
    {"BarActive10", "BarActive7", 8, 9},
    {"BarActive13", "BarActive7", 7, 8},
};
constexpr float barSecondStep = 0.6f;
// The last level of the game lights the marker at the end of the bar.
constexpr int lastSceneHiddenThrough = 9, lastSceneMarker = 10;

// The boss portraits of each chapter; the last chapter shows its captives instead.
struct ChapterPortraits {
    int first, last;  ///< build indices
    std::array<int, 2> bosses;
    bool captives;
};
constexpr ChapterPortraits chapterPortraits[] = {
    {scenes::level1, scenes::level9, {0, none}, false},
    {scenes::level10, scenes::level19, {1, 2}, false},
    {scenes::level20, scenes::level29, {3, 4}, false},
    {scenes::level30, scenes::level39, {5, 6}, false},
    {scenes::level40, scenes::level49, {7, 8}, false},
    {scenes::level50, scenes::level59, {9, 10}, false},
    {scenes::level60, scenes::level69, {11, 12}, false},
    {scenes::level70, scenes::level70, {12, none}, false},
    {scenes::adventure1, scenes::adventure10, {none, none}, true},
};
constexpr std::size_t bossPortraitCount = 13;

/// The position of a level in its chapter of ten; chapter 1 has no position 7.
int chapterPosition(int s) {
    if (s <= scenes::level7) return s - scenes::level1;
    if (s == scenes::level8) return 8;
    if (s == scenes::level9) return 9;
    if (s <= scenes::level69) return (s - scenes::level10) % 10;
    if (s == scenes::level70) return 9;
    return s - scenes::adventure1;
}

void showAt(const std::vector<Ref<GameObject>>& objects, int index, bool shown) {
    if (index == none) return;
    objects.at(static_cast<std::size_t>(index))->setActive(shown);
}

void showNumber(const std::vector<Ref<Text>>& texts, int value) {
    for (const Ref<Text>& text : texts) text->text = std::to_string(value);
}

void saveNumbered(std::string (*key)(int), const std::array<int, 2>& numbers) {
    for (int n : numbers)
        if (n != none) save(key(n));
}

void offerNextButtons(InGameUI& ui, int s) {
    if (scenes::holds(sceneRules, Rule::AnimatedNext, s))
        ui.invoke("NextBtn", 0.25f);
    else
        ui.next_Normal->setActive(true);
    const PreBossLevel* preBoss = scenes::rowOf(preBossLevels, s);
    if (!preBoss) return;
    saveNumbered(&keys::gunTwoHit, preBoss->bosses);
    // A player who has finished the game once goes on without the detour through the shop.
    if (saved(keys::IsLevelCompleted) && scenes::holds(sceneRules, Rule::PlainNextOnReplay, s)) {
        ui.next_Normal->setActive(true);
        ui.NextBtn2->setActive(false);
    }
}

void stopTheLevel(const InGameUI& ui) {
    for (const auto* shown : {&ui.ShootBtn, &ui.PauseBtn, &ui.TimeBar, &ui.HintBulbPerma})
        (*shown)->setActive(false);
    GameManager& gm = controller();
    gm.timer = true;
    gm.alarm = true;
    gm.stopTimer = true;
    if (gm.alarmaudio) gm.alarmaudio->pause();
    if (gm.clockaudio) gm.clockaudio->pause();
}

void saveBossCaught(int s) {
    const BossLevel* boss = scenes::rowOf(bossLevels, s);
    if (!boss) return;
    save(keys::isCaught(boss->caught));
    if (boss->mode != none) save(keys::stickmanMode(boss->mode));
}

void drawChapterBar(InGameUI& ui, int s) {
    const BarPosition& position = barPositions[chapterPosition(s)];
    if (!position.now.empty()) ui.invoke(position.now, 0);
    ui.invoke(position.later, barSecondStep);
    const bool last = scenes::holds(sceneRules, Rule::LastLevel, s);
    const int hiddenThrough = last ? lastSceneHiddenThrough : position.hiddenThrough;
    const int marker = last ? lastSceneMarker : position.shown;
    for (int i = 0; i <= hiddenThrough; ++i) showAt(ui.ShineBar, i, i == marker);
    if (marker > hiddenThrough) showAt(ui.ShineBar, marker, true);
}

void showChapterPortraits(const InGameUI& ui, int s) {
    for (const ChapterPortraits& chapter : chapterPortraits) {
        if (s < chapter.first || s > chapter.last) continue;
        for (std::size_t i = 0; i < bossPortraitCount; ++i) ui.BossesBox.at(i)->setActive(false);
        for (int boss : chapter.bosses) showAt(ui.BossesBox, boss, true);
        if (chapter.captives)
            for (int captive : {0, 1}) showAt(ui.Gidnap, captive, true);
        return;
    }
}

// Stars, the finished-level key and the report: only for a level that is won, not for one
// whose failure panel came up first.
void awardTheLevel(InGameUI& ui) {
    // The stars, the coins and the completion are kept together or not at all.
    const SaveStore::WriteGroup together;
    controller().SetStars();
    InGameUI::failcount = 0;
    if (AudioSource* music = levelMusic(ui.soundcontrol)) music->setEnabled(false);
    save(keys::sceneCompleted(SceneManager::activeSceneName()));
    ui.invoke("ShowStars", 0.5f);
    ui.invoke("CompleteActivePanl", 0.2f);
    sendLevelEvent("level_complete", ui.levelVersionCode);
    showIfSet(ui.help, false);
    ui.PanelsEnabled = true;
}

void setHealth(InGameUI& ui, float value) {
    ui.health = value;
    ui.healthBar->fillAmount = ui.health / 100;
}

void addHealth(InGameUI& ui, float amount) {
    setHealth(ui, ui.health + amount);
}

// The copy that showed the stars before goes; a star display left behind could no longer
// be hidden, as only the newest copy is known.
void retire(Ref<GameObject>& copy) {
    if (!copy) return;
    copy->setActive(false);
    GameObject::destroy(copy.get());
    copy.reset();
}

void hideYellowStar3() {
    if (GameObject* star = GameObject::find("YellowStar3")) star->setActive(false);
}

// The flow shows some of the five stars (never the fourth, the third only with shots to
// spare), so the shown ones are laid out again each time one comes: in entry order and
// symmetric about the middle, whichever they are.
void layOutCheerStars(const std::vector<Ref<GameObject>>& stars) {
    std::vector<RectTransform*> shown;
    for (const Ref<GameObject>& star : stars)
        if (star && star->activeSelf())
            if (auto* rect = star->getComponent<RectTransform>()) shown.push_back(rect);
    const float middle = (static_cast<float>(shown.size()) - 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const float t = static_cast<float>(i) - middle;
        const float size =
            std::max(cheerStarSmallest, cheerStarBiggest - cheerStarShrink * std::abs(t));
        shown[i]->anchoredPosition = {t * cheerStarSpacing, cheerStarTop - cheerStarDrop * t * t};
        shown[i]->sizeDelta = {size, size};
    }
}

void showCheerStar(const InGameUI& ui, std::size_t entry) {
    ui.StarsCongrates.at(entry)->setActive(true);
    layOutCheerStars(ui.StarsCongrates);
}

void drawThrough(const InGameUI& ui, const Ref<Camera>& camera) {
    if (auto* canvas = ui.gameObject().getComponent<Canvas>()) canvas->worldCamera = camera;
}

}  // namespace

void InGameUI::OnGameComplete(Object* /*sender*/, const EventArgs& /*args*/) {
    answerEvent("OnGameComplete", [this] {
        // One outcome a run: a level lost (until a second chance) or being left is not won.
        if (outcomeDecided() || beingLeft()) return;
        completionBegun = true;
        endPlay();
        const int s = scenes::current();
        GameManager& gm = controller();
        if (scenes::holds(sceneRules, Rule::CageHides, s) && gm.StickManCount == 0)
            showIfSet(gm.Cage, false);
        offerNextButtons(*this, s);
        completed_bool = true;
        stopTheLevel(*this);
        invoke("CongratesPanelActive", 0.7f);
        invoke("CongratesPanelDeactive", 4);
        invoke("ReloadReawrDeactive", 0);
        showIfSet(gm.ArrowsBtn, false);
        silenceLevelSounds(gm);
    });
}

void InGameUI::CongratesPanelActive() {
    ShootBtn->setActive(false);
    invoke("StarsCongActive1", 0);
    invoke("StarsCongActive2", 0.1f);
    invoke("StarsCongActive5", 0.3f);
    invoke("ShowStarsActives", 1.1f);
    Congrates->setActive(true);
    CongratesSound->gameObject().setActive(true);
    GameManager& gm = controller();
    showIfSet(gm.HelpPrincesImg, false);
    showIfSet(gm.princeobjdie, false);
    enableSounds(gm.WaterySound, false);
    enableSounds(gm.OtherSounds, false);
    showIfSet(gm.princeobjlive, true);
    showEntries(gm.LeftRihgtBtnObj, false);
}

void InGameUI::StarsCongActive1() {
    showCheerStar(*this, 0);
}

void InGameUI::StarsCongActive2() {
    showCheerStar(*this, 1);
}

void InGameUI::StarsCongActive3() {
    showCheerStar(*this, 2);
}

void InGameUI::StarsCongActive4() {
    showCheerStar(*this, 3);
}

void InGameUI::StarsCongActive5() {
    showCheerStar(*this, 4);
}

void InGameUI::ShowStarsActives() {
    if (controller().currentShot > 1) {
        invoke("StarsCongActive3", 0);
        return;
    }
    hideYellowStar3();
}

void InGameUI::CongratesPanelDeactive() {
    Congrates->setActive(false);
    invoke("complete", 0);
}

void InGameUI::complete() {
    const int s = scenes::current();
    if (scenes::holds(sceneRules, Rule::AdventureMode, s)) save(keys::Is_Adventuremode);
    if (scenes::holds(sceneRules, Rule::Level, s)) {
        saveBossCaught(s);
        if (scenes::holds(sceneRules, Rule::VideoDeal, s)) VideoDealPanel->setActive(true);
        drawChapterBar(*this, s);
        showChapterPortraits(*this, s);
    }
    invoke("StartCounter", 0);
    if (!GameCompleteUI->activeSelf() && !GameOverUi->activeSelf()) awardTheLevel(*this);
    IsLevelCurrent = levelNumber(s);
    LevelCurrentNo->text = std::to_string(IsLevelCurrent);
}

void InGameUI::BarActive1() {
    setHealth(*this, 10);
}

void InGameUI::BarActive2() {
    addHealth(*this, 5);
}

void InGameUI::BarActive3() {
    setHealth(*this, 15);
}

void InGameUI::BarActive4() {
    addHealth(*this, 10);
}

void InGameUI::BarActive5() {
    setHealth(*this, 25);
}

void InGameUI::BarActive6() {
    setHealth(*this, 35);
}

void InGameUI::BarActive7() {
    addHealth(*this, 15);
}

void InGameUI::BarActive8() {
    setHealth(*this, 45);
}

void InGameUI::BarActive9() {
    setHealth(*this, 60);
}

void InGameUI::BarActive10() {
    setHealth(*this, 70);
}

void InGameUI::BarActive11() {
    setHealth(*this, 80);
}

void InGameUI::BarActive12() {
    addHealth(*this, 20);
}

void InGameUI::BarActive13() {
    setHealth(*this, 85);
}

void InGameUI::CompleteActivePanl() {
    GameCompleteUI->setActive(true);
    GameCompleteUI2->setActive(false);
    showEntries(controller().LeftRihgtBtnObj, false);
}

void InGameUI::StartCounter() {
    if (!scenes::holds(sceneRules, Rule::CoinsAtOnce)) {
        startRoutine(AddingCoins(TotalRecievedCoins));
        return;
    }
    const GameManager& gm = controller();
    showNumber(CoinsRecievedText, gm.CoinsRecieved);
    showNumber(Diamonds_Received, gm.Diamonds_Collected);
}

Routine InGameUI::AddingCoins(int RewardedCoins) {
    const int total = RewardedCoins;
    int shown = 0;
    const int diamonds = controller().Diamonds_Collected;
    showNumber(Diamonds_Received, diamonds);
    // The counter runs again after the rating prompt and the shop offer; the diamonds are
    // paid the first time only.
    if (!diamondsPaid)
        balances::saveDiamonds(std::int64_t{SaveStore::getInt(keys::Diamonds)} + diamonds);
    diamondsPaid = true;
    while (total >= shown) {
        shown += coinStep;
        CoinSound->play();
        showNumber(CoinsRecievedText, shown);
        co_await WaitForSeconds{coinStepSeconds};
    }
    CoinSound->stop();
    showNumber(CoinsRecievedText, total);
}

void InGameUI::ShowStars() {
    retire(TempCamObject);
    TempCamObject = GameObject::instantiate(&*StarCameraObject);
    StarCamera = TempCamObject->getComponent<Camera>();
    if (!StarCamera) log::error("InGameUI.ShowStars: the star camera template has no camera");
    // Shown first: finding by name sees only active objects.
    showChild(*TempCamObject, 0, true);
    if (controller().currentShot <= 1) hideYellowStar3();
    drawThrough(*this, StarCamera);
}

void InGameUI::hide_stars() {
    // Nothing to hide before the stars were first shown.
    if (TempCamObject) showChild(*TempCamObject, 0, false);
}

void InGameUI::NextBtn() {
    next_Animated->setActive(true);
}

void InGameUI::NextLevel() {
    AudioListener::setPause(false);
    const int s = scenes::current();
    if (scenes::holds(sceneRules, Rule::LastLevel, s)) {
        save(keys::IsLevelCompleted);
        SceneManager::loadSceneAsync(scenes::mainMenu);
        return;
    }
    scenes::loadNextLevelOrMenu();
    const LeavingKeys* leaving = scenes::rowOf(leavingKeys, s);
    if (!leaving) return;
    if (leaving->mode != none) save(keys::stickmanMode(leaving->mode));
    saveNumbered(&keys::isStoreBoss, leaving->storeBoss);
}

void InGameUI::NextLevelNewBtn() {
    const int s = scenes::current();
    if (scenes::holds(sceneRules, Rule::DetourToMenu, s)) {
        SceneManager::loadSceneAsync(scenes::mainMenu);
        return;
    }
    const Detour* detour = scenes::rowOf(detours, s);
    if (!detour) return;
    const bool gunChosen = saved(SelectBtn10);
    saveNumbered(&keys::isStoreBoss, detour->storeBoss);
    save(keys::IsFalseMenu);
    if (!detour->toShop) return;
    save(keys::Is_Store);
    SceneManager::loadScene(menuSceneName);
    next_Normal->setActive(true);
    NextBtn2->setActive(false);
    if (detour->note == NoteDetour::Always ||
        (detour->note == NoteDetour::UnlessGunChosen && !gunChosen))
        save(keys::BeforeBossLevel);
}

void InGameUI::Next_MainMenu() {
    for (std::string_view key :
         {keys::AfterLevel5, keys::LevelFiveFirsttime, keys::LevelOneFirsttime})
        save(key);
    LoadingPanel->setActive(true);
    if (auto* pulse = Next_Main->getComponent<Animator>()) pulse->setEnabled(false);
    startRoutine(hideWhenRefused(SceneManager::loadSceneAsync(scenes::mainMenu), LoadingPanel));
}

void InGameUI::DoubleCoins() {
    MenuChoices::videoNumber = rewards::doubleCoins;
    LoadingAdPanel::requestRewarded({}, 2);
}

void InGameUI::TenPercentCoins() {
    MenuChoices::videoNumber = rewards::tenPercent;
}

void InGameUI::ShowRateUsPanel() {
    rateus_panel->setActive(true);
}

void InGameUI::ShowRateUsHide() {
    rateus_panel->setActive(false);
}

void InGameUI::rate(std::string name) {
    if (name == "rate") {
        Application::openURL(Links::url("store_page"));
        rateus_panel->setActive(false);
        save(keys::rate);
        invoke("CompleteActivePanl", 0);
    } else if (name == "later") {
        invoke("ShowRateUsHide", 0);
        invoke("CompleteActivePanl", 0);
    } else {
        invoke("ShowRateUsHide", 0);
        save(keys::rate);
    }
    invoke("StartCounter", coinStepSeconds);
    ShowStars();
}

void InGameUI::show_store_panel_dialogs_fun() {
    if (store_panel_dialogs.empty()) {
        log::error("InGameUI.show_store_panel_dialogs_fun: the shop offer has no dialogs");
        return;
    }
    const int last = static_cast<int>(store_panel_dialogs.size()) - 1;
    const auto drawn = static_cast<std::size_t>(Random::range(0, last));
    goto_gun_store_panel_text->text = store_panel_dialogs[drawn]->text;
}

void InGameUI::exit_store_panel() {
    if (completed_bool) {
        completed_bool = false;
        ShowStars();
    }
    goto_gun_store_panel->setActive(false);
    invoke("ShowStars", 0.5f);
    invoke("StartCounter", 0);
    invoke("CompleteActivePanl", 0);
}

void InGameUI::Lines_For_Levels_Above_60() {
    const int s = scenes::current();
    if (scenes::holds(sceneRules, Rule::PathKey, s))
        save(keys::levelScene(scenes::levelIndexOf(s)));
}

}  // namespace rc
