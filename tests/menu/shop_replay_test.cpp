// The shop's replay, as the executable plays it from the menu scene with its preset: the
// purchases and choices are saved, and Level1 is won with them.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/replay/replay_file.h"
#include "level/game_manager.h"
#include "level/save_keys.h"
#include "menu/main_menu.h"
#include "platform/device.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

TEST(ShopReplay, BuysAGunItsSpreadATextureAndACharacterAndWinsLevel1WithThem) {
    ReplayScript script = readReplayFile(RC_CONTENT_DIR "/replays/shop.replay");
    const long last = script.events.back().frame;
    TestWorld world(RC_CONTENT_DIR, std::move(script.events));
    std::ifstream preset(RC_CONTENT_DIR "/replays/shop.preset.json");
    const nlohmann::json values = nlohmann::json::parse(preset);
    for (auto saved = values.begin(); saved != values.end(); ++saved)
        SaveStore::setInt(saved.key(), saved.value().get<int>());
    world.loadScene(2);
    world.step(static_cast<int>(last));
    EXPECT_EQ(SceneManager::activeSceneName(), "Level1");
    EXPECT_EQ(SaveStore::getInt(keys::SelectedGun), 1);
    EXPECT_EQ(SaveStore::getInt(keys::flare(2)), 1);
    EXPECT_EQ(SaveStore::getInt(keys::gpGun(2)), 2);
    EXPECT_EQ(SaveStore::getInt(keys::SelectedCharacter), 1);
    EXPECT_EQ(MainMenu::current_character, 1);
    EXPECT_EQ(SaveStore::getInt("Level1"), 1) << "the level is won";
    EXPECT_EQ(GameManager::instance->StickManCount, 0);
}

}  // namespace
}  // namespace rc::test
