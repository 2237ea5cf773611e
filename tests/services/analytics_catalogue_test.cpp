// The catalogue of the game's analytics events: every event with its name, its one parameter
// and the way through the game that raises it. Events whose way waits for a part of the game
// that is not built yet are listed with what they wait for, so that the catalogue stays
// whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/analytics/analytics_control.h"
#include "level/game_events.h"
#include "level/save_keys.h"
#include "level_ui/in_game_ui.h"
#include "menu/adventure_button_script.h"
#include "menu/button_script.h"
#include "menu/main_menu.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "services/share_network.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// Leaves the run on the main menu, ready for a button press. The saved values go in before the
// load, so that the scene finds them when it starts, and two frames run because the callers read
// MainMenu::Instance straight away.
void menu(TestWorld& w) {
    SaveStore::setInt(keys::FirstTime, 1);
    SaveStore::setInt(keys::Session, 1);
    SaveStore::setInt(keys::LevelOneFirsttime, 1);
    w.loadScene(2);
    w.step(2);
}

// Build index 3 is Level1. A value that the level should find saved has to be set before this
// call, as adventureStart does.
void level1(TestWorld& w) {
    w.loadScene(3);
    w.step(2);
}

using Path = std::function<void(TestWorld&)>;

// One event and the way to raise it. Either path is set, or it is empty and waitsFor says why; the
// test fails an entry that has neither.
struct Entry {
    const char* name;
    const char* parameter;
    int value;
    Path path;  // empty: the event waits for `waitsFor`
    const char* waitsFor;
};

// No frame runs after the press, so the entry passes only if the event is sent within the call
// itself. The other menu paths rely on this too.
const Path menuPlay = [](TestWorld& w) {
    menu(w);
    MainMenu::Instance->PlayButton();
};
const Path classicLevelButton = [](TestWorld& w) {
    menu(w);
    static_cast<ButtonScript&>(w.behaviour(w.object("Level1"), "ButtonScript")).level_func(0);
};
const Path adventureLevelButton = [](TestWorld& w) {
    menu(w);
    static_cast<AdventureButtonScript&>(
        w.behaviour(w.object("AdventureLevel1"), "AdventureButtonScript"))
        .level_func(0);
};
// The same scene as level1: the saved value alone turns level_start_58 into
// Adventure_level_start_58.
const Path adventureStart = [](TestWorld& w) {
    SaveStore::setInt(keys::AdventureLevelStar, 1);
    level1(w);
};
// Starts the level first, so a start event is sent on the way; wasSent searches the whole list and
// is not disturbed by it. The six seconds leave time for what follows the win.
const Path levelWon = [](TestWorld& w) {
    level1(w);
    GameEvents::raiseGameComplete();
    w.stepSeconds(6);
};
const Path adventureWon = [](TestWorld& w) {
    SaveStore::setInt(keys::AdventureLevelStar, 1);
    levelWon(w);
};
const Path levelLost = [](TestWorld& w) {
    level1(w);
    GameEvents::raiseGameOver();
    w.stepSeconds(4);
};
const Path restart = [](TestWorld& w) {
    level1(w);
    InGameUI::instance->Restart();
};
const Path crossPromotionClosed = [](TestWorld& w) {
    menu(w);
    MainMenu::Instance->Closeeee();
};
const Path levelUnlockVideo = [](TestWorld& w) {
    menu(w);
    MainMenu::Instance->WatchVidRewardOnPanal1();
};
// A bare scene under the menu's name and index is enough here. The 4.1 seconds match the wait that
// the sharing tests measure for level1: nothing at 3.9, the new scene at 4.1.
const Path shareJump = [](TestWorld& w) {
    w.loadSceneText(R"({"objects": [{"name": "Jump", "components": [
        {"class": "ShareNetwork", "fields": {"num": 3}}]}]})",
                    "3_MainMenu", 2);
    static_cast<ShareNetwork&>(w.behaviour(w.object("Jump"), "ShareNetwork")).level();
    w.stepSeconds(4.1);
};

// The gun carousel stepped from gun 1 to gun `gun`; gun 1's view is a step back from gun 2.
Path gunView(int gun) {
    return [gun](TestWorld& w) {
        menu(w);
        MainMenu& m = *MainMenu::Instance;
        // From gun 1, gun 6 takes five steps forward. Gun 1 is on show already, so it takes one
        // step to gun 2, by way of max(1, 2), and one back.
        for (int step = 1; step < std::max(gun, 2); ++step) m.GunSelection(true);
        if (gun == 1) m.GunSelection(false);
    };
}
Path gunPurchase(int gun) {
    return [gun](TestWorld& w) {
        SaveStore::setInt(keys::TotalCoins, 100000);
        menu(w);
        // Guns are numbered from 1 in the event and from 0 in the call: gun 2 is bought with
        // BuyGun(1) and reported with index 2.
        MainMenu::Instance->BuyGun(gun - 1);
    };
}
Path characterView(int character) {
    return [character](TestWorld& w) {
        menu(w);
        MainMenu& m = *MainMenu::Instance;
        for (int step = 1; step < std::max(character, 2); ++step) m.StickManSelection(true);
        if (character == 1) m.StickManSelection(false);
    };
}
Path characterPurchase(int character) {
    return [character](TestWorld& w) {
        SaveStore::setInt(keys::TotalCoins, 100000);
        SaveStore::setInt(keys::Diamonds, 1000);
        menu(w);
        MainMenu::Instance->BuyCharacter(character - 1);
    };
}

const char* const gifts = "levels 6 and 16 with their treasure boxes";

// Has to stay below the paths it copies: objects of one source file are initialised in the order
// of their definition, and a std::function must not be copied before it is constructed.
const Entry catalogue[] = {
    {"game_start_58", "level_index", 0, menuPlay, nullptr},
    {"level_selection_58", "level_index", 0, classicLevelButton, nullptr},
    {"Adventure_level_selection_58", "level_index", 0, adventureLevelButton, nullptr},
    {"level_start_58", "level_index", 1, level1, nullptr},
    {"Adventure_level_start_58", "level_index", 1, adventureStart, nullptr},
    {"retry", "index", 1, restart, nullptr},
    {"level_complete_58", "level_index", 1, levelWon, nullptr},
    {"Adventure_level_complete_58", "level_index", 1, adventureWon, nullptr},
    {"level_fail_58", "fail", 1, levelLost, nullptr},
    {"level_4_gift_v_58", "gift", 1, {}, "a replay that opens level 4's treasure box"},
    {"level_6_gift_v_58", "gift", 1, {}, gifts},
    {"level_16_gift_v_58", "gift", 1, {}, gifts},
    {"gun_1_view", "index", 1, gunView(1), nullptr},
    {"gun_2_view", "index", 2, gunView(2), nullptr},
    {"gun_3_view", "index", 3, gunView(3), nullptr},
    {"gun_4_view", "index", 4, gunView(4), nullptr},
    {"gun_5_view", "index", 5, gunView(5), nullptr},
    {"gun_6_view", "index", 6, gunView(6), nullptr},
    {"gun_2_purchase", "index", 2, gunPurchase(2), nullptr},
    {"gun_3_purchase", "index", 3, gunPurchase(3), nullptr},
    {"gun_4_purchase", "index", 4, gunPurchase(4), nullptr},
    {"gun_5_purchase", "index", 5, gunPurchase(5), nullptr},
    {"gun_6_purchase", "index", 6, gunPurchase(6), nullptr},
    {"character_1_view", "index", 1, characterView(1), nullptr},
    {"character_2_view", "index", 2, characterView(2), nullptr},
    {"character_3_view", "index", 3, characterView(3), nullptr},
    {"character_4_view", "index", 4, characterView(4), nullptr},
    {"character_5_view", "index", 5, characterView(5), nullptr},
    {"character_2_purchase", "index", 2, characterPurchase(2), nullptr},
    {"character_3_purchase", "index", 3, characterPurchase(3), nullptr},
    {"character_4_purchase", "index", 4, characterPurchase(4), nullptr},
    {"crossButton", "button", 1, crossPromotionClosed, nullptr},
    {"crossButton", "button", 2, levelUnlockVideo, nullptr},
    {"crossButton", "button", 3, shareJump, nullptr},
};

// Looks for the event anywhere in the list. One with the right name but a second parameter is
// passed over, which enforces the one-parameter rule, and the value has to match as well:
// crossButton with 1 does not stand for crossButton with 2.
bool wasSent(const Entry& entry) {
    for (const AnalyticsControl::SentEvent& event : AnalyticsControl::sent()) {
        if (event.name != entry.name || event.parameters.size() != 1) continue;
        const auto found = event.parameters.find(entry.parameter);
        if (found != event.parameters.end() && found->second == entry.value) return true;
    }
    return false;
}

TEST(AnalyticsCatalogue, EveryBuiltWayRaisesItsEventWithItsOneParameter) {
    for (const Entry& entry : catalogue) {
        // An empty std::function tests false; calling it would throw.
        if (!entry.path) {
            EXPECT_NE(entry.waitsFor, nullptr) << entry.name;
            continue;
        }
        // Without this, an event sent by an earlier entry could satisfy this one, as levelWon and
        // level1 both send level_start_58.
        AnalyticsControl::reset();
        TestWorld world;
        entry.path(world);
        EXPECT_TRUE(wasSent(entry)) << entry.name << " " << entry.parameter << " = " << entry.value;
    }
    AnalyticsControl::reset();
}

}  // namespace
}  // namespace rc::test
