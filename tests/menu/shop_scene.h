#pragma once
// The menu scene with the shop screen open, for the shop's suites: keys are saved before the
// scene loads (the menu rebuilds itself from them), and the scene can be loaded again as a
// return from a level does.

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/analytics/analytics_control.h"
#include "level/save_keys.h"
#include "menu/main_menu.h"
#include "platform/device.h"
#include "platform/ui.h"
#include "tests/kit/input_events.h"
#include "tests/kit/test_world.h"

namespace rc::test {

struct ShopScene {
    TestWorld world;

    ShopScene() {
        AnalyticsControl::reset();
        SaveStore::setInt(keys::FirstTime, 1);
        SaveStore::setInt(keys::Session, 1);
        SaveStore::setInt(keys::LevelOneFirsttime, 1);
        // Today's reward is claimed, so its panel does not open over the shop.
        SaveStore::setInt(keys::weeklyReward, 1);
        SaveStore::setInt(keys::Claimed, 1);
        SaveStore::setFloat(keys::Ctime, 86400);
        MainMenu::hasAdShown = true;
    }
    /// Loads (or loads again) the menu scene and lets its first frame run.
    void load() {
        world.loadScene(2);
        world.step(2);
    }
    /// Loads the menu and opens the shop from the menu's button.
    void open() {
        load();
        tap("Shop Button");
    }
    void tap(std::string_view name) {
        world.inject(tapEvent(std::string(name)));
        world.step(3);
    }
    MainMenu& menu() const { return *MainMenu::Instance; }
    /// Calls the menu's operation `name` as a button bound to it does.
    void call(std::string_view name, const OpArg& arg = {}) const {
        if (!Registry::call(menu(), name, arg)) throw std::runtime_error("no " + std::string(name));
    }
    GameObject& object(std::string_view name) const {
        GameObject* found = world.object(name);
        if (!found) throw std::runtime_error("no object " + std::string(name));
        return *found;
    }
    bool shown(std::string_view name) const { return object(name).activeInHierarchy(); }
    Color colour(std::string_view name) const { return object(name).getComponent<Image>()->color; }
    int sent(std::string_view name) const {
        int count = 0;
        for (const AnalyticsControl::SentEvent& event : AnalyticsControl::sent())
            count += event.name == name;
        return count;
    }
    static int saved(std::string_view key) { return SaveStore::getInt(key); }
};

}  // namespace rc::test
