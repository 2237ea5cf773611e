/*
 * Checks that faults in content are reported with the JSON path where they occur, and that good
 * content arrives in the objects and fields it describes. Most tests feed small JSON texts to a
 * TestWorld or to SceneList::parse and search the resulting error text for an expected part. The
 * game's own content is run through the same checks and must give no error at all.
 */
#include <gtest/gtest.h>

#include "tests/kit/probe.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// Holds the templates that the cases below name, such as test/squad, so that an override can fail
// on its own path and not on a missing template.
const std::filesystem::path fixtures = RC_SOURCE_DIR "/tests/engine/fixtures/content";

struct Case {
    const char* what;
    const char* json;
    const char* error;  // expected in the error text, with its JSON path
};

// Wraps one component in a single object with name "A" and id "a". Errors therefore lie under
// /objects/0/components/0, and a case can refer to its own object by {"ref": "a"}.
std::string objectWith(const std::string& component) {
    return R"({"objects": [{"name": "A", "id": "a", "components": [)" + component + "]}]}";
}

TEST(ContentErrors, EachMalformedFileGivesAClearErrorWithItsPath) {
    TestWorld t{fixtures};
    // Left open on purpose: a case appends the fields object and the closing brace, so adding
    // {"nosuch": 1}} completes the component.
    const std::string probe = R"({"class": "Probe", "fields": )";
    // The integer 4294967296 is 2 to the power 32; cut to 32 bits it would become 0 unnoticed, so
    // the range has to be checked before the value is stored. In the case with four objects, the
    // peer of "A" resolves because "B" has a Probe, while "D" exists but has no behaviour, which
    // makes /objects/2 the place of the error.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{\"objects\": [", "not valid JSON"},
        {"[1, 2]", "expected an object with an array \"objects\""},
        {R"({"objects": [], "extra": 1})", "/extra: unknown key \"extra\""},
        {R"({"objects": [7]})", "/objects/0: expected an object"},
        {R"({"objects": [{"nmae": "A"}]})", "/objects/0/nmae: unknown key"},
        {R"({"objects": [{"position": "left"}]})", "/objects/0/position: expected [x, y]"},
        {R"({"objects": [{"layer": 40}]})", "/objects/0/layer: expected a layer 0..31"},
        {objectWith(R"({"class": "NoSuchClass"})"),
         "/objects/0/components/0/class: unknown behaviour class \"NoSuchClass\""},
        {objectWith(probe + R"({"nosuch": 1}})"),
         "/objects/0/components/0/fields/nosuch: Probe has no field \"nosuch\""},
        {objectWith(probe + R"({"counter": 1.5}})"), "/fields/counter: expected a 32-bit integer"},
        {objectWith(probe + R"({"counter": 4294967296}})"),
         "/fields/counter: expected a 32-bit integer"},
        {objectWith(probe + R"({"speed": "fast"}})"), "/fields/speed: expected a number"},
        {objectWith(probe + R"({"label": 3}})"), "/fields/label: expected a text"},
        {objectWith(probe + R"({"other": "A"}})"), "/fields/other: expected null, {\"ref\": id}"},
        {objectWith(probe + R"({"other": {"ref": "nobody"}}})"),
         "/fields/other: no object or component with id \"nobody\""},
        {objectWith(probe + R"({"other": {"path": "A/Nope"}}})"),
         "/fields/other: no object at path \"A/Nope\""},
        {objectWith(probe + R"({"targets": {"ref": "a"}}})"), "/fields/targets: expected an array"},
        {objectWith(probe + R"({"targets": [{"ref": "a"}, 3]}})"),
         "/fields/targets/1: expected null"},
        {objectWith(probe + R"({"other": {"template": "test/none"}}})"),
         "template \"test/none\" cannot be built"},
        {objectWith(probe + R"({"other": {"template": "../../etc"}}})"),
         "not a usable template name"},
        {R"({"objects": [{"template": "test/missing"}]})",
         "templates/test/missing.json: /: cannot read the file"},
        {R"({"objects": [{"name": "B", "components": [{"class": "Probe"}]},
             {"name": "A", "components": [{"class": "Probe", "fields": {"peer": {"path": "B"}}}]},
             {"name": "C", "components": [{"class": "Probe", "fields": {"peer": {"path": "D"}}}]},
             {"name": "D"}]})",
         "/objects/2/components/0/fields/peer: \"D\" has no behaviour that peer can refer to"},
        {R"({"objects": [{"id": "x"}, {"id": "x"}]})", "/objects/1/id: id \"x\" used twice"},
        {R"({"objects": [{"template": "test/squad", "overrides": [{"path": "Nobody"}]}]})",
         "/objects/0/overrides/0/path: no object \"Nobody\" in the template"},
    };
    for (const auto& [json, expected] : cases) {
        const auto errors = t.errorsOf(json);
        // One malformed text may give several errors, so they are joined and the expected one may
        // stand anywhere among them.
        std::string all;
        for (const auto& e : errors) all += e.text() + "\n";
        EXPECT_NE(all.find(expected), std::string::npos) << json << "\ngave:\n" << all;
    }
}

TEST(ContentErrors, FieldValuesOfEveryKindAreReadFromContent) {
    TestWorld t{fixtures};
    // "A" refers to "b", which is only defined after it, so references have to be resolved once
    // all objects of the scene are known.
    t.loadSceneText(R"({"objects": [
        {"name": "A", "id": "a", "position": [1, 2], "rotation": 90, "scale": 2, "tag": "Enemy",
         "components": [{"class": "Probe", "fields": {"label": "x", "counter": -3, "speed": 2.5,
            "other": {"ref": "b"}, "peer": {"ref": "b"}, "targets": [null, {"ref": "a"}]}}]},
        {"name": "B", "id": "b", "active": false, "components": [{"class": "Probe"}]}]})");
    auto* a = t.object("A");
    auto* p = a->getComponent<Probe>();
    EXPECT_EQ(p->counter, -3);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    // The same {"ref": "b"} gives the object for one field and its Probe for the other: the type
    // of the field decides what the reference yields.
    EXPECT_EQ(p->other.get(), t.object("B"));
    EXPECT_EQ(p->peer.get(), t.object("B")->getComponent<Probe>());
    // A null entry keeps its slot, so the reference to "a" stays at index 1.
    ASSERT_EQ(p->targets.size(), 2u);
    EXPECT_FALSE(p->targets[0]);
    EXPECT_EQ(p->targets[1].get(), a);
    EXPECT_FLOAT_EQ(a->transform().position().y, 2);
    EXPECT_NEAR(a->transform().eulerAngles().z, 90, 1e-4);
    EXPECT_FLOAT_EQ(a->transform().localScale().x, 2);
    // An inactive object is still created and can be found by name.
    EXPECT_FALSE(t.object("B")->activeSelf());
}

TEST(ContentErrors, AssetsNamedByEngineComponentsMustExist) {
    TestWorld t;
    const std::pair<const char*, const char*> cases[] = {
        {R"({"class": "AudioSource", "fields": {"clip": "no_such_clip"}})",
         "AudioSource: no clip named \"no_such_clip\""},
        {R"({"class": "Animator", "fields": {"controller": "no_such_controller"}})",
         "Animator: controller \"no_such_controller\" cannot be used"},
        {R"({"class": "SpriteRenderer", "fields": {"sprite": "art/none.json"}})",
         "SpriteRenderer: sprite \"art/none.json\" is no usable art"},
        {R"({"class": "MeshRenderer", "fields": {"model": "art/none.json"}})",
         "MeshRenderer: model \"art/none.json\" is no usable art"},
        {R"({"class": "Image", "fields": {"sprite": "art/none.json"}})",
         "Image: sprite \"art/none.json\" is no usable art"},
    };
    for (const auto& [component, expected] : cases) {
        const auto errors =
            t.errorsOf(std::string(R"({"objects": [{"components": [)") + component + "]}]}");
        std::string all;
        for (const auto& e : errors) all += e.text() + "\n";
        // The colon directly after the index is part of the search, so the path has to end at the
        // component and not go on to the field that names the asset.
        EXPECT_NE(all.find(std::string("/objects/0/components/0: ") + expected), std::string::npos)
            << component << " gave " << all;
    }
}

TEST(ContentErrors, TheGamesContentChecksClean) {
    ContentLibrary library(RC_CONTENT_DIR);
    const auto errors = library.checkAll();
    // Each error becomes a failure of its own, so one run lists everything that is wrong in the
    // content.
    for (const auto& e : errors) ADD_FAILURE() << e.text();
    // These figures pin the build indices. A scene inserted or dropped before index 72 would move
    // Level70 and the first adventure level away from the places expected here.
    EXPECT_EQ(library.scenes().size(), 83);
    EXPECT_EQ(library.scenes().name(2), "3_MainMenu");
    EXPECT_EQ(library.scenes().name(72), "Level70");
    EXPECT_EQ(library.scenes().name(73), "AdventureLevel1");
}

TEST(ContentErrors, TheSceneListRefusesBadEntries) {
    // Indices must count up from 0 without a gap, so a list that starts at 1 is refused. Names
    // must be unique and usable, which "../A" with its step out of the folder is not.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"scenes": [{"index": 1, "name": "A"}]})", "expected build index 0"},
        {R"({"scenes": [{"index": 0, "name": "A"}, {"index": 1, "name": "A"}]})", "used twice"},
        {R"({"scenes": [{"index": 0, "name": "../A"}]})", "not a usable scene name"},
        {R"({"scenes": [{"index": 0}]})", "expected {\"index\""},
        {R"({"levels": []})", "expected an object with an array \"scenes\""},
    };
    for (const auto& [json, expected] : cases) {
        ContentErrors errors;
        const auto list = SceneList::parse(json, "scenes.json", errors);
        // One bad entry empties the whole list: in the "used twice" case the first entry is fine
        // by itself, yet no scene is kept.
        EXPECT_EQ(list.size(), 0) << json;
        // This has to stop the test, since front() on an empty list is undefined.
        ASSERT_FALSE(errors.empty()) << json;
        EXPECT_NE(errors.front().text().find(expected), std::string::npos) << errors.front().text();
    }
}

}  // namespace
}  // namespace rc::test
