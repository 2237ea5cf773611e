/*
 * Each test loads the two-object scene afresh, merges one patch into it and checks what the scene
 * became. The first compares whole objects as text, so it also catches stray members and changed
 * order. The others read single elements by index, or the message of the exception that a missing
 * file raises.
 */
#include "tests/kit/fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace rc::test {
namespace {

TEST(Fixture, PatchesReachObjectsAndComponentsByName) {
    // A null expectation means that this end of the list is not compared in that case.
    struct Case {
        const char* patch;
        const char* first;   ///< the first object after the patch
        const char* second;  ///< the second object, or the last when objects were added
    };
    // The empty patch comes first and pins what the fixture holds, since the later expectations
    // are that content plus one change. In the second case "mass" is dropped by null and
    // "gravityScale" added, while "CircleCollider2D" matches no component and so is appended with
    // its key as "class".
    const Case cases[] = {
        {"",
         R"({"name":"First","position":[1,2],"components":[)"
         R"({"class":"Rigidbody2D","fields":{"mass":2}},)"
         R"({"class":"BoxCollider2D","fields":{"size":[1,1]}}]})",
         R"({"name":"Second","children":[{"name":"Child","active":false}]})"},
        {R"({"objects": {"First": {"position": [3, 4], "components": {
             "Rigidbody2D": {"fields": {"mass": null, "gravityScale": 0}},
             "BoxCollider2D": null, "CircleCollider2D": {}}}}})",
         R"({"name":"First","position":[3,4],"components":[)"
         R"({"class":"Rigidbody2D","fields":{"gravityScale":0}},{"class":"CircleCollider2D"}]})",
         R"({"name":"Second","children":[{"name":"Child","active":false}]})"},
        {R"({"objects": {"Second": {"children": {"Child": {"active": null}}}}})", nullptr,
         R"({"name":"Second","children":[{"name":"Child"}]})"},
        {R"({"objects": {"First": {"components": [{"class": "Probe"}]}}})",
         R"({"name":"First","position":[1,2],"components":[{"class":"Probe"}]})", nullptr},
        {R"({"objects": {"First": null}})",
         R"({"name":"Second","children":[{"name":"Child","active":false}]})", nullptr},
        {R"({"objects": {"Third": {"tag": "Enemy"}, "Fourth": {}}})", nullptr,
         R"({"name":"Fourth"})"},
        {R"({"objects": {"Fifth": {"components": {"Probe": {}}, "children": {"Leaf": {}}}}})",
         nullptr,
         R"({"name":"Fifth","components":[{"class":"Probe"}],"children":[{"name":"Leaf"}]})"},
    };
    for (const auto& c : cases) {
        // mergePatch changes its target in place, so each case needs its own copy of the scene.
        Json scene = fixture("kit/two_objects");
        mergePatch(scene, patchOf(c.patch));
        const Json& objects = scene["objects"];
        if (c.first) {
            EXPECT_EQ(objects.front().dump(), c.first) << c.patch;
        }
        if (c.second) {
            EXPECT_EQ(objects.back().dump(), c.second) << c.patch;
        }
    }
}

// Sorted keys would put "Alpha" before "Zed", so this pair shows that the patch's order is kept.
TEST(Fixture, AddedObjectsComeInThePatchsOrder) {
    Json scene = fixture("kit/two_objects");
    mergePatch(scene, patchOf(R"({"objects": {"Zed": {}, "Alpha": {}}})"));
    ASSERT_EQ(scene["objects"].size(), 4u);
    EXPECT_EQ(scene["objects"][2]["name"], "Zed");
    EXPECT_EQ(scene["objects"][3]["name"], "Alpha");
}

TEST(Fixture, APatchAtAPathReachesOneMember) {
    Json scene = fixture("kit/two_objects");
    // The mass goes from 2 to 5, and the neighbouring collider must keep its size.
    mergePatch(scene, patchAt("objects/First/components/Rigidbody2D/fields/mass", 5));
    EXPECT_EQ(scene["objects"][0]["components"][0]["fields"]["mass"], 5);
    EXPECT_EQ(scene["objects"][0]["components"][1]["fields"]["size"], Json::parse("[1, 1]"));
}

TEST(Fixture, AMissingFixtureSaysWhichFileItLookedFor) {
    try {
        fixture("kit/no_such_scene");
        // Reached only when nothing was thrown; it records a failure and leaves the test.
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // The "fixtures" folder and the extension are absent from the argument, so finding them
        // proves that the message names the resolved file.
        EXPECT_NE(std::string(e.what()).find("kit/fixtures/no_such_scene.json"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace rc::test
