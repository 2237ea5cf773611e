/*
 * Checks the JSON text that stateDump makes of a world: the order of its keys, the fields it lists
 * and its repeatability. Two behaviours are registered, one inspectable and one not, and a scene
 * text puts both on one object. The tests load that scene, step the world and parse the dump with
 * ordered_json, since the plain json type would sort the keys and hide the order under test.
 */
#include "engine/state_dump.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/analytics/event_counts_control.h"
#include "platform/device/save_store.h"
#include "platform/engine.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

class Watched : public Behaviour {
public:
    int shots = 3;
    float speed = 1.2f;
    bool armed = true;
    std::string label = "gun";
    Vector2 aim{1, 2};
    Color tint;
    Ref<GameObject> door;
    std::vector<Ref<GameObject>> targets;
};

class Unwatched : public Behaviour {
public:
    int hidden = 7;
};

// The initialiser runs during static initialisation, so the scene text can name the class by the
// time a test loads it. The expected dump lists the fields in the order given here.
const bool registered = registerClass<Watched>("DumpWatched", [](ClassBuilder<Watched>& c) {
    c.field("shots", &Watched::shots).field("speed", &Watched::speed);
    c.field("armed", &Watched::armed).field("label", &Watched::label).field("aim", &Watched::aim);
    c.field("tint", &Watched::tint)
        .field("door", &Watched::door)
        .field("targets", &Watched::targets);
    c.inspectable();
});
const bool unwatchedRegistered = registerClass<Unwatched>(
    "DumpUnwatched", [](ClassBuilder<Unwatched>& c) { c.field("hidden", &Unwatched::hidden); });

// The null in targets shows that an empty reference keeps its place in the dumped list.
constexpr const char* scene = R"({"objects": [
    {"name": "Door", "id": "door", "active": false},
    {"name": "Rig", "children": [{"name": "Gun", "components": [
        {"class": "DumpWatched", "fields": {"door": {"ref": "door"},
                                            "targets": [{"ref": "door"}, null]}},
        {"class": "DumpUnwatched"}]}]}]})";

class StateDump : public testing::Test {
protected:
    // The counts are reached through static functions and outlive a test, so they are cleared on
    // both sides of it.
    void SetUp() override { EventCountsControl::reset(); }
    void TearDown() override { EventCountsControl::reset(); }
    test::TestWorld world_;
};

TEST_F(StateDump, KeysComeInAFixedOrder) {
    world_.loadSceneText(scene, "Level7", 9);
    world_.step(5);
    // Stored as b, a, c and expected as a, b, c.
    SaveStore::setString("b_name", "x");
    SaveStore::setInt("a_count", 2);
    SaveStore::setFloat("c_volume", 0.5f);
    // OnGameOver is raised first, yet OnGameComplete must lead the dump: the order is by name, not
    // by first raise.
    EventCounts::raised("OnGameOver");
    EventCounts::raised("OnGameComplete");
    EventCounts::raised("OnGameOver");

    const auto dump = nlohmann::ordered_json::parse(stateDump(world_.world()));
    std::vector<std::string> keys;
    for (const auto& [key, value] : dump.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"scene", "build_index", "frame", "store", "events",
                                              "objects"}));
    EXPECT_EQ(dump["scene"], "Level7");
    EXPECT_EQ(dump["build_index"], 9);
    EXPECT_EQ(dump["frame"], 5);
    EXPECT_EQ(dump["store"].dump(),
              R"({"a_count":{"type":"int","value":2},"b_name":{"type":"string","value":"x"},)"
              R"("c_volume":{"type":"float","value":0.5}})");
    EXPECT_EQ(dump["events"].dump(), R"({"OnGameComplete":1,"OnGameOver":2})");
}

TEST_F(StateDump, ListsInspectableFieldsAndTheActiveStateOfWhatTheyReferTo) {
    world_.loadSceneText(scene);
    world_.step();
    const auto dump = nlohmann::ordered_json::parse(stateDump(world_.world()));
    // One entry for two components, because DumpUnwatched never calls inspectable().
    ASSERT_EQ(dump["objects"].size(), 1u);
    const auto& entry = dump["objects"][0];
    EXPECT_EQ(entry["object"], "Rig/Gun");
    EXPECT_EQ(entry["class"], "DumpWatched");
    // 1.2f widened to double would print as 1.2000000476837158, so the dump has to write floats in
    // their own short form.
    EXPECT_EQ(entry["fields"].dump(),
              R"({"shots":3,"speed":1.2,"armed":true,"label":"gun","aim":[1.0,2.0],)"
              R"("tint":[1.0,1.0,1.0,1.0],"door":{"object":"Door","active":false},)"
              R"("targets":[{"object":"Door","active":false},null]})");
}

TEST_F(StateDump, IsTheSameTextForTheSameState) {
    world_.loadSceneText(scene);
    world_.step(2);
    EXPECT_EQ(stateDump(world_.world()), stateDump(world_.world()));
}

}  // namespace
}  // namespace rc
