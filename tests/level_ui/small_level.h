#pragma once
// A level of a few objects whose controller builds a small interface (the fixture folder's
// level_ui/interface template): a camera, the player's figure, the aiming area "Shoot" right
// of the centre of the view and some enemies.

#include <string>
#include <utility>

#include "engine/analytics/analytics_control.h"
#include "engine/device/device_control.h"
#include "engine/input_event.h"
#include "level/game_manager.h"
#include "level_ui/in_game_ui.h"
#include "tests/kit/fixture.h"
#include "tests/kit/input_events.h"
#include "tests/kit/test_world.h"
#include "tests/level/game_level.h"

namespace rc::test {

inline const std::filesystem::path levelUiFixtures =
    RC_SOURCE_DIR "/tests/level_ui/fixtures/content";

/// The templates a small level's controller copies: the fixture folder's small interface,
/// or the game's own.
struct LevelTemplates {
    const char* interface;
    const char* sounds;
    const char* backdrop;
    const char* levelData;  ///< "" for the controller's own budgets
};
inline constexpr LevelTemplates fixtureTemplates{"level_ui/interface", "level_ui/sounds",
                                                 "level_ui/backdrop", ""};
inline constexpr LevelTemplates gameTemplates{"InGameUI", "SoundController", "Background1",
                                              "LevelData"};

/// The scene text of the small level (fixtures/small_level.json): a camera, the player's
/// figure, the aiming area "Shoot" right of the centre of the view, `count` enemies and a
/// controller on `templates`, with `patch` merged in.
std::string smallLevelScene(const LevelTemplates& templates, int count = 1,
                            const Json& patch = Json::object());

/// Screen points (y down, as events give them) of world (3, 0), inside the aiming area, and
/// of world (-3, 0), outside it, for the level's camera (half-height 5 at the origin).
constexpr float insideX = 856, outsideX = 424, middleY = 360;

struct SmallLevel {
    TestWorld world{levelUiFixtures};

    SmallLevel() {
        AnalyticsControl::reset();
        DeviceControl::reset();
    }

    /// Loads the level as build index `buildIndex`, with `count` enemies and `patch` merged in.
    void load(int buildIndex, const Json& patch = Json::object(), int count = 1);

    InGameUI& ui() const { return *InGameUI::instance; }
    GameManager& gm() const { return *GameManager::instance; }
    GameObject& part(std::string_view name) const {
        GameObject* found = world.object(name);
        if (!found) throw std::runtime_error("no object " + std::string(name));
        return *found;
    }
    bool shown(std::string_view name) const { return part(name).activeSelf(); }

    /// Presses and releases the back key; the release is seen one frame after the press.
    void backKey() {
        world.inject(keyEvent(InputEvent::Key::Back));
        world.step(2);
    }
    void pointer(InputEvent::Kind kind, float x, float y, int finger = -1) {
        world.inject(pointerEvent(kind, x, y, finger));
    }
};

}  // namespace rc::test
