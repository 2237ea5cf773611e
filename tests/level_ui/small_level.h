#pragma once
// A level of a few objects whose controller builds a small interface (the fixture folder's
// level_ui/interface template): a camera, the player's figure, the aiming area "Shoot" right
// of the centre of the view and some enemies.

#include <string>

#include "engine/analytics/analytics_control.h"
#include "engine/device/device_control.h"
#include "engine/input_event.h"
#include "level/game_manager.h"
#include "level_ui/in_game_ui.h"
#include "tests/kit/input_events.h"
#include "tests/kit/test_world.h"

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

/// The scene text of a small level: a camera, the player's figure, the aiming area "Shoot"
/// right of the centre of the view, `enemies` enemies and `objects` (each followed by a
/// comma); `managerFields` (each preceded by a comma) go to the controller.
inline std::string smallLevelScene(const LevelTemplates& templates, int enemies = 1,
                                   const std::string& objects = "",
                                   const std::string& managerFields = "") {
    std::string json = R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"class": "Camera", "fields": {"orthographicSize": 5}}]},
        {"name": "Figure", "tag": "FixedCannon",
         "children": [{"name": "Head"}, {"name": "Body"}]},
        {"name": "Spawn", "tag": "Player_pos", "position": [-5, -2]},
        {"name": "Shoot", "layer": 2, "position": [3, 0], "components": [
            {"class": "BoxCollider2D", "fields": {"isTrigger": true, "size": [4, 8]}}]},)";
    for (int i = 0; i < enemies; ++i)
        json += R"({"name": "Enemy )" + std::to_string(i) + R"(", "tag": "Skeleton"},)";
    json += objects;
    json += R"({"name": "GameManager", "components": [{"class": "GameManager", "fields": {)";
    if (*templates.levelData)
        json += R"("levelData": {"template": ")" + std::string(templates.levelData) + R"("},)";
    json += R"("inGameUITemplate": {"template": ")" + std::string(templates.interface) + R"("},
        "soundControllerTemplate": {"template": ")" +
            templates.sounds + R"("},
        "Backgrounds": [{"template": ")" +
            templates.backdrop + R"("}])" + managerFields +
            R"(}}], "children": [{"name": "Holder"}, {"name": "Backdrop"}]}]})";
    return json;
}

/// Screen points (y down, as events give them) of world (3, 0), inside the aiming area, and
/// of world (-3, 0), outside it, for the level's camera (half-height 5 at the origin).
constexpr float insideX = 856, outsideX = 424, middleY = 360;

struct SmallLevel {
    TestWorld world{levelUiFixtures};

    SmallLevel() {
        AnalyticsControl::reset();
        DeviceControl::reset();
    }

    /// Loads the level as build index `buildIndex`; `objects` are added to the scene (each
    /// followed by a comma) and `managerFields` to the controller's fields (each preceded by
    /// a comma).
    void load(int buildIndex, const std::string& objects = "", int enemies = 1,
              const std::string& managerFields = "") {
        world.loadSceneText(smallLevelScene(fixtureTemplates, enemies, objects, managerFields),
                            "Level" + std::to_string(buildIndex - 2), buildIndex);
        world.step();
    }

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
