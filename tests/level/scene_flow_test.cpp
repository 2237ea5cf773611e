#include "level/scene_flow.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/kit/test_world.h"

namespace rc {
namespace {

// A saved or pressed name chooses only a built level of the list; a tampered one loads
// nothing, and its log line stays short however long the text.
TEST(SceneFlow, OnlyABuiltLevelOfTheListIsLoadedByNameOrIndex) {
    struct Case {
        std::string name;
        bool loads;
    };
    const Case names[] = {{"Level1", true},
                          {"AdventureLevel3", false},
                          {"Level6", false},
                          {"3_MainMenu", false},
                          {"2_Ads Initialization", false},
                          {"../scenes/Level1", false},
                          {"Level1 ", false},
                          {"", false},
                          {std::string(1 << 20, 'L'), false}};
    for (const auto& c : names) {
        test::TestWorld world;
        EXPECT_EQ(scenes::loadLevel(std::string_view(c.name)), c.loads) << c.name.substr(0, 20);
        for (const auto& line : world.log()) EXPECT_LT(line.size(), 200u);
    }
    const std::pair<int, bool> indices[] = {{scenes::level1, true},
                                            {scenes::level4, true},
                                            {scenes::level6, false},
                                            {scenes::mainMenu, false},
                                            {0, false},
                                            {83, false},
                                            {-1, false}};
    for (const auto& [index, loads] : indices) {
        test::TestWorld world;
        EXPECT_EQ(scenes::loadLevel(index), loads) << index;
    }
}

}  // namespace
}  // namespace rc
