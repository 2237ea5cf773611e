/*
 * Checks the component that writes a saved number into the Text beside it and follows later
 * changes to the save store. Each test builds its scene in a new TestWorld.
 */
#include "level_ui/saved_count.h"

#include <gtest/gtest.h>

#include "platform/device.h"
#include "platform/ui.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

const char* counter = R"({"objects": [{"name": "Count", "components": [
    {"class": "Text", "fields": {"text": "?"}},
    {"class": "SavedCount", "fields": {"key": "Diamonds"}}]}]})";

TEST(SavedCount, ShowsTheSavedNumberAndFollowsItsChanges) {
    TestWorld world;
    SaveStore::setInt("Diamonds", 7);
    world.loadSceneText(counter);
    const Text& text = *world.object("Count")->getComponent<Text>();
    EXPECT_EQ(text.text, "7") << "from the first frame";
    SaveStore::setInt("Diamonds", 5);
    world.step();
    EXPECT_EQ(text.text, "5");
}

TEST(SavedCount, AnAbsentKeyCountsZero) {
    // The test above leaves 5 under the same key, so in one process this passes only if a new
    // TestWorld starts with an empty store.
    TestWorld world;
    world.loadSceneText(counter);
    EXPECT_EQ(world.object("Count")->getComponent<Text>()->text, "0");
}

TEST(SavedCount, WithoutATextSaysSoAndStops) {
    TestWorld world;
    world.loadSceneText(R"({"objects": [{"name": "Count", "components": [
        {"class": "SavedCount", "fields": {"key": "Diamonds"}}]}]})");
    // More than one frame, so that updates after the first are covered too.
    world.step(3);
    EXPECT_TRUE(world.logContains("SavedCount on 'Count': no Text"));
}

}  // namespace
}  // namespace rc::test
