#pragma once
// A small menu for the level-selection and mode suites (fixtures/level_selection.json): the
// controller with the panels its mode and level handlers switch, the object holding the
// level-selection controller with the mode panel (seven modes, modes 2 to 7 locked by their
// keys), seven level panels (Level1 to Level4 on the first, Level11 on the second) and the
// adventure panel (AdventureLevel1 to AdventureLevel3). Its content folder lists the game's
// scenes and builds Level1, Level10 and AdventureLevel3.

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

struct SmallMenu {
    TestWorld world{menuFixtures};

    SmallMenu() { AnalyticsControl::reset(); }

    /// Loads the menu as the scene "3_MainMenu" with `patch` merged in; the save store is
    /// the world's from its making, so saved keys are set before this.
    void load(const Json& patch = Json::object()) {
        world.loadSceneText(fixtureScene("menu/level_selection", patch), "3_MainMenu", 2);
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
