/*
 * Loads a small scene, instantiates a background template into it and then reads the floor's
 * sprite path or the log. No frame is stepped in between, so the look has to be applied during
 * instantiation.
 */
#include "level/floor_look.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/rendering.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

// Content errors fail the test without stopping it; a template that cannot be built gives null.
GameObject* place(test::TestWorld& world, const std::string& background) {
    ContentErrors errors;
    const GameObject* original = world.content().templateRoot(background, errors, "test", "");
    for (const auto& e : errors) ADD_FAILURE() << e.text();
    return original ? GameObject::instantiate(original) : nullptr;
}

// The floor starts in grass, so backgrounds 3 and 4 must change it and 1 and 2 must leave it in
// grass.
constexpr const char* floorScene = R"({"objects": [{"name": "Ground", "components": [
    {"class": "SpriteRenderer", "fields": {"sprite": "art/floor_grass.json", "drawMode": "tiled",
                                           "size": [20, 1]}}]}]})";

// Whichever background the level places, the floor takes the look that goes with it.
TEST(FloorLook, EachBackgroundDressesTheFloorInItsOwnGround) {
    struct Case {
        const char* background;
        const char* floor;
    };
    const Case cases[] = {{"Background1", "art/floor_grass.json"},
                          {"Background2", "art/floor_grass.json"},
                          {"Background3", "art/floor_pavement.json"},
                          {"Background4", "art/floor_rock.json"}};
    for (const auto& c : cases) {
        test::TestWorld world;
        world.loadSceneText(floorScene);
        ASSERT_NE(place(world, c.background), nullptr) << c.background;
        const auto* floor = GameObject::find("Ground")->getComponent<SpriteRenderer>();
        EXPECT_EQ(floor->sprite.path, c.floor) << c.background;
    }
}

TEST(FloorLook, AFloorWithoutASpriteIsNamedInTheLogAndAMissingOneIsNoError) {
    test::TestWorld world;
    world.loadSceneText(R"({"objects": [{"name": "Ground"}]})");
    place(world, "Background3");
    EXPECT_TRUE(world.logContains("FloorLook: the floor 'Ground' has no SpriteRenderer"));

    // A second world has its own log, so the line found above cannot turn up in this check.
    test::TestWorld bare;
    bare.loadSceneText(R"({"objects": []})");
    // Shows that the background was really placed; otherwise a silent log would prove nothing.
    ASSERT_NE(place(bare, "Background3"), nullptr);
    EXPECT_FALSE(bare.logContains("FloorLook"));
}

}  // namespace
}  // namespace rc
