/*
 * Checks that the prompt component puts the mouse wording into the Text beside it when no touch
 * screen is available, and that it logs a missing Text. The first two tests build a one-object
 * scene from inline JSON. The last loads the real first level, so it checks that level's content
 * as well as the component.
 */
#include "level_ui/input_prompt.h"

#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/ui.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

TEST(InputPrompt, SpeaksOfTheMouseWhereThereIsNoTouchScreen) {
    TestWorld world;
    world.loadSceneText(R"({"objects": [{"name": "Line", "components": [
        {"class": "Text", "fields": {"text": "Hold a finger on the field to aim"}},
        {"class": "InputPrompt", "fields": {"touchText": "Hold a finger on the field to aim",
                                            "mouseText": "Hold the mouse button on the field to aim"}}]}]})");
    ASSERT_FALSE(Input::touchScreenAvailable()) << "headless has no touch screen";
    // No frame is stepped first: the wording has to be in place as soon as the scene has loaded.
    EXPECT_EQ(world.object("Line")->getComponent<Text>()->text,
              "Hold the mouse button on the field to aim");
}

TEST(InputPrompt, WithoutATextSaysSoAndChangesNothing) {
    TestWorld world;
    world.loadSceneText(R"({"objects": [{"name": "Line", "components": [
        {"class": "InputPrompt", "fields": {"mouseText": "mouse"}}]}]})");
    world.step();
    EXPECT_TRUE(world.logContains("InputPrompt on 'Line': no Text"));
}

TEST(InputPrompt, TheFirstLevelsTutorialSpeaksOfTheMouseOnADesktop) {
    TestWorld world;
    world.loadScene(SceneManager::buildIndexOf("Level1"));
    world.step();
    const Transform* line = world.object("Touch To Aim")->transform().find("Label");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->gameObject().getComponent<Text>()->text,
              "Hold the mouse button on the field to aim");
}

}  // namespace
}  // namespace rc::test
