#pragma once
// A small menu for the level-selection and mode suites: the menu controller's fixture
// (fixtures/menu.json) with its mode, level and adventure panels replaced by the object that
// holds the level-selection controller (fixtures/level_panels.json): the mode panel (seven
// modes, modes 2 to 7 locked by their keys), seven level panels (Level1 to Level4 on the
// first, Level11 on the second) and the adventure panel (AdventureLevel1 to
// AdventureLevel3). Its content folder lists the game's scenes and builds Level1, Level10
// and AdventureLevel3.

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/analytics/analytics_control.h"
#include "menu/level_selection.h"
#include "menu/main_menu.h"
#include "platform/engine.h"
#include "tests/kit/fixture.h"
#include "tests/kit/test_world.h"

namespace rc::test {

inline const std::filesystem::path menuFixtures = RC_SOURCE_DIR "/tests/menu/fixtures/content";

inline Json levelPanels() {
    Json canvas = Json::object();
    for (const char* replaced : {"ModeSelectionUI", "AdventureMode", "LevelSelectionUI"})
        canvas[replaced] = nullptr;
    for (int mode = 0; mode < 7; ++mode) canvas["ModeSelect" + std::to_string(mode)] = nullptr;
    canvas["Level Selection"] = fixture("menu/level_panels");
    for (const char* anim : {"ModeAnim0", "ModeAnim1"})
        canvas[anim] = {
            {"components",
             {{"Animator", {{"enabled", false}, {"fields", {{"controller", "mode_glow"}}}}}}}};
    Json patch = {{"objects", {{"Canvas", {{"children", canvas}}}}}};
    patch["objects"]["MainMenu"] =
        patchAt("components/MainMenu/fields/LevelSelectionHolder", {{"ref", "holder"}});
    return patch;
}

struct SmallMenu {
    TestWorld world{menuFixtures};

    SmallMenu() { AnalyticsControl::reset(); }

    /// Loads the menu as the scene "3_MainMenu" with `patch` merged in; the save store is
    /// the world's from its making, so saved keys are set before this.
    void load(const Json& patch = Json::object()) {
        Json scene = fixture("menu/menu");
        mergePatch(scene, levelPanels());
        mergePatch(scene, patch);
        world.loadSceneText(scene.dump(), "3_MainMenu", 2);
        world.step(2);
    }

    MainMenu& menu() const { return *MainMenu::Instance; }
    GameObject& object(std::string_view name) const {
        GameObject* found = world.object(name);
        if (!found) throw std::runtime_error("no object " + std::string(name));
        return *found;
    }
    bool shown(std::string_view name) const { return object(name).activeInHierarchy(); }
    /// Opens the level panels as the mode button does, and lets the selection start.
    LevelSelection& openLevels() {
        menu().ModeClick();
        world.step();
        return *LevelSelection::instance;
    }
    /// The number of analytics events named `name` sent so far.
    int sent(std::string_view name) const {
        int count = 0;
        for (const AnalyticsControl::SentEvent& event : AnalyticsControl::sent())
            count += event.name == name;
        return count;
    }
    std::string scene() const { return SceneManager::activeSceneName(); }
};

}  // namespace rc::test
