/*
 * Checks how members registered for a behaviour class are filled from scene JSON, refused when
 * malformed, and shown again in the state dump. The classes are registered by initialising
 * constants at namespace scope, which happens before any test body runs. Each test then loads a
 * scene text into its own TestWorld and looks at the component, the dump or the collected errors.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/state_dump.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// The initialisers are the values a row keeps for members its JSON object leaves out, so the 10
// and 60 expected for the empty row {} depend on them.
struct Row {
    int shots = 10;
    float seconds = 60;
    std::string label;
};

class Table : public Behaviour {
public:
    static int opened;
    std::vector<Row> rows;
};
int Table::opened = 0;

const bool registered = registerClass<Table>("RecordTable", [](ClassBuilder<Table>& c) {
    c.records<Row>("rows", &Table::rows, [](RecordBuilder<Row>& r) {
        r.field("shots", &Row::shots).field("seconds", &Row::seconds).field("label", &Row::label);
    });
    c.classField("opened", &Table::opened);
    // The count belongs to the class and outlives each Table, so it needs a function that puts it
    // back to its starting value.
    c.statics([] { Table::opened = 0; });
    c.inspectable();
});

// The rows go in as raw JSON, so a caller can also pass something that is not an array.
std::string tableWith(const std::string& rows) {
    return R"({"objects": [{"name": "T", "components": [{"class": "RecordTable", "fields": {"rows": )" +
           rows + "}}]}]}";
}

TEST(RecordFields, RowsAreReadByMemberNameAndKeepDefaultsForTheRest) {
    TestWorld w;
    w.loadSceneText(tableWith(R"([{}, {"shots": 3, "seconds": 42.5, "label": "b"}])"));
    const auto& rows = w.object("T")->getComponent<Table>()->rows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].shots, 10);
    EXPECT_EQ(rows[0].seconds, 60);
    EXPECT_EQ(rows[1].shots, 3);
    EXPECT_EQ(rows[1].seconds, 42.5f);
    EXPECT_EQ(rows[1].label, "b");

    const auto dump = nlohmann::json::parse(stateDump(w.world()));
    // nlohmann::json sorts object keys, so label comes first here although shots was registered
    // first.
    EXPECT_EQ(dump["objects"][0]["fields"]["rows"][1].dump(),
              R"({"label":"b","seconds":42.5,"shots":3})");
}

TEST(RecordFields, MalformedRowsAreRefusedWithTheirPath) {
    TestWorld w;
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shots": 3})", "/fields/rows: expected an array"},
        {R"([3])", "/fields/rows/0: expected an object of member values"},
        {R"([{}, {"shot": 3}])", "/fields/rows/1/shot: a row of rows has no member \"shot\""},
        {R"([{"shots": 2.5}])", "/fields/rows/0/shots: expected a 32-bit integer"},
        {R"([{"label": 1}])", "/fields/rows/0/label: expected a text"},
    };
    for (const auto& [rows, expected] : cases) {
        std::string all;
        // The errors are joined into one text, so their number and order do not matter. Row
        // indices in the paths count from 0.
        for (const auto& e : w.errorsOf(tableWith(rows))) all += e.text() + "\n";
        EXPECT_NE(all.find(expected), std::string::npos) << rows << "\ngave:\n" << all;
    }
}

TEST(ClassWideFields, AreShownByTheStateDumpButNeverSetByContent) {
    TestWorld w;
    w.loadSceneText(tableWith("[]"));
    // Changed after the load, so the 4 in the dump must come from the live static member and not
    // from the scene text.
    Table::opened = 4;
    const auto dump = nlohmann::json::parse(stateDump(w.world()));
    EXPECT_EQ(dump["objects"][0]["fields"]["opened"], 4);

    std::string all;
    for (const auto& e : w.errorsOf(R"({"objects": [{"components": [
            {"class": "RecordTable", "fields": {"opened": 1}}]}]})"))
        all += e.text();
    EXPECT_NE(all.find("/fields/opened: RecordTable.opened is class-wide"), std::string::npos)
        << all;
}

// A class whose state is grouped in bases, as the level's interface is, registered by name
// once: content sets members of the class and of its bases alike.
struct Lights {
    bool lit = false;
    int bulbs = 1;
};

class Hall : public Behaviour, public Lights {
public:
    std::string sign;
    void Ring() { ++rings; }
    // Left out of the registered fields: it changes through Ring, which lets the test see that the
    // call really ran.
    int rings = 0;
};

const bool hallRegistered = registerClass<Hall>("Hall", [](ClassBuilder<Hall>& c) {
    RC_FIELDS(c, sign, lit, bulbs);
    RC_OPERATIONS(c, Ring);
});

TEST(NamedOnce, MembersOfTheClassAndOfItsBasesAreSetByTheirNames) {
    TestWorld t;
    t.loadSceneText(R"({"objects": [{"name": "H", "components": [{"class": "Hall", "fields": {
        "sign": "open", "lit": true, "bulbs": 4}}]}]})");
    auto* hall = t.object("H")->getComponent<Hall>();
    EXPECT_EQ(hall->sign, "open");
    EXPECT_TRUE(hall->lit);
    EXPECT_EQ(hall->bulbs, 4);
    EXPECT_TRUE(Registry::call(*hall, "Ring", OpArg{}));
    EXPECT_EQ(hall->rings, 1);
}

}  // namespace
}  // namespace rc::test
