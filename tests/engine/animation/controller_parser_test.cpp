/*
 * Feeds controller JSON to parseController and checks both the errors it reports and the values it
 * reads. The error tables pair a faulty text with the JSON path that the first error must name.
 * Most texts are given inline, with file name "x.json" serving as a mere label. The last two tests
 * go through the content checks instead: one expects a known error from the fixture content, the
 * other expects none from the game's own controllers.
 */
#include "engine/animation/controller_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/controller_library.h"
#include "engine/content_library.h"

namespace rc {
namespace {

// A controller that is valid once `fragment` is spliced in as its last top-level key.
std::string controllerWith(const std::string& fragment) {
    // Declares one parameter of each type and two states, so a fragment can be wrong in a single
    // respect. The text ends in a comma before the fragment, so the fragment must supply at least
    // one key, and "default" is left for it to give.
    return R"({"parameters": {"on": "bool", "go": "trigger", "n": "int", "f": "float"},
               "clips": {"c": {"length": 1}}, "states": {"A": {"clip": "c"}, "B": {}}, )" +
           fragment + "}";
}

TEST(ControllerParser, EveryErrorNamesItsJsonPath) {
    // `where` must equal the reported path exactly, while `message` need only occur somewhere in
    // the error's text.
    struct Case {
        const char* fragment;
        const char* where;
        const char* message;
    };
    // The path is as deep as the fault allows. A single bad value is named by its key, such as
    // /when/0/op for "==" on a float, but keys that do not suit the parameter's type are reported
    // at the condition itself, /when/0.
    const Case cases[] = {
        {R"("default": "Z")", "/default", "no state \"Z\""},
        {R"("default": "A", "transitions": [{"from": "A", "to": "Z", "when": [{"param": "on"}]}])",
         "/transitions/0/to", "no state"},
        {R"("default": "A", "transitions": [{"from": "A", "to": "B"}])", "/transitions/0",
         "needs conditions"},
        {R"("default": "A", "transitions": [{"from": "A", "to": "B", "when": [{"param": "x"}]}])",
         "/transitions/0/when/0/param", "not a declared parameter"},
        {R"("default": "A", "transitions": [{"from": "A", "to": "B", "when": [{"param": "f", "op": "==", "value": 1}]}])",
         "/transitions/0/when/0/op", "takes \">\" or \"<\""},
        {R"("default": "A", "transitions": [{"from": "A", "to": "B", "when": [{"param": "n", "op": ">", "value": 1.5}]}])",
         "/transitions/0/when/0/value", "compares with an integer"},
        {R"("default": "A", "transitions": [{"from": "A", "to": "B", "when": [{"param": "go", "is": true}]}])",
         "/transitions/0/when/0", "takes only \"param\""},
        {R"("default": "A", "transitions": [{"from": "A", "to": "B", "when": [{"param": "on", "op": ">", "value": 1}]}])",
         "/transitions/0/when/0", "takes \"is\""},
        {R"("default": "A", "extra": 1)", "/extra", "unknown key"},
    };
    for (const auto& c : cases) {
        // A new list for each case, so that errors[0] belongs to this text and not to an earlier
        // one.
        ContentErrors errors;
        EXPECT_FALSE(parseController(controllerWith(c.fragment), "x.json", errors)) << c.fragment;
        // Guards the indexing below. A failed ASSERT leaves the whole test, so the later cases are
        // then not run.
        ASSERT_FALSE(errors.empty()) << c.fragment;
        EXPECT_EQ(errors[0].where, c.where) << c.fragment;
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].text();
    }
}

TEST(ControllerParser, ClipsAndStatesAreChecked) {
    struct Case {
        const char* text;
        const char* where;
    };
    // Some rules are easy to miss here. "any" is refused as a state name, and key times must rise,
    // so of two keys at time 0 the second is blamed. A clip of length 0.5 with an event at 1 is
    // reported at its length, not at the event. A clip with no tracks, events or length is an
    // error in itself.
    const Case cases[] = {
        {R"({"states": {}, "default": "A"})", "/states"},
        {R"({"states": {"any": {}}, "default": "any"})", "/states/any"},
        {R"({"states": {"A": {"clip": "none"}}, "default": "A"})", "/states/A/clip"},
        {R"({"states": {"A": {"speed": -1}}, "default": "A"})", "/states/A/speed"},
        {R"({"states": {"A": {"behaviours": [{"class": "Nope"}]}}, "default": "A"})",
         "/states/A/behaviours/0/class"},
        {R"({"clips": {"c": {"tracks": [{"property": "size", "keys": [[0, 1]]}]}}, "states": {"A": {}}, "default": "A"})",
         "/clips/c/tracks/0/property"},
        {R"({"clips": {"c": {"tracks": [{"property": "position", "keys": [[0, [0, 0]], [0, [1, 1]]]}]}}, "states": {"A": {}}, "default": "A"})",
         "/clips/c/tracks/0/keys/1"},
        {R"({"clips": {"c": {"tracks": [{"property": "colour", "keys": [[1, "red"]]}]}}, "states": {"A": {}}, "default": "A"})",
         "/clips/c/tracks/0/keys/0/1"},
        {R"({"clips": {"c": {"length": 0.5, "events": [{"time": 1, "op": "X"}]}}, "states": {"A": {}}, "default": "A"})",
         "/clips/c/length"},
        {R"({"clips": {"c": {"events": [{"time": 0}]}}, "states": {"A": {}}, "default": "A"})",
         "/clips/c/events/0/op"},
        {R"({"clips": {"c": {}}, "states": {"A": {}}, "default": "A"})", "/clips/c"},
    };
    for (const auto& c : cases) {
        ContentErrors errors;
        EXPECT_FALSE(parseController(c.text, "x.json", errors)) << c.text;
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_EQ(errors[0].where, c.where) << errors[0].text();
    }
}

TEST(ControllerParser, ColoursReadAsListsOrHexAndLengthsDefaultToTheLastKey) {
    ContentErrors errors;
    const auto c = parseController(R"({"clips": {"c": {"tracks": [
        {"property": "colour", "keys": [[0, [1, 0, 0]], [2, "#00ff0080"]]}]}},
        "states": {"A": {"clip": "c"}}, "default": "A"})",
                                   "x.json", errors);
    // Stops before `c` is dereferenced and shows the first error, if there is one, as the reason.
    ASSERT_TRUE(c) << (errors.empty() ? "" : errors[0].text());
    const auto& keys = c->clips[0].tracks[0].keys;
    // Three numbers leave out the alpha, which then becomes 1. In the hex form the last pair is
    // the alpha: 0x80 is 128, giving 128/255, or about 0.502.
    EXPECT_EQ(keys[0].value, glm::vec4(1, 0, 0, 1));
    EXPECT_NEAR(keys[1].value.a, 128.0f / 255.0f, 1e-6);
    // The clip gives no length, so it takes the time of its last key, 2 s.
    EXPECT_FLOAT_EQ(c->clips[0].length, 2.0f);
}

TEST(ControllerCheck, TheContentCheckReportsControllerErrorsWithFileAndPath) {
    ContentLibrary content(RC_SOURCE_DIR "/tests/engine/animation/fixtures/content");
    bool found = false;
    // Compares the full text, so file name, path and message are all fixed. Other errors in the
    // fixture content do not matter.
    for (const auto& e : content.checkAll())
        found |= e.text() == "animators/broken.json: /transitions/0/to: no state \"Gone\"";
    EXPECT_TRUE(found);
}

TEST(ControllerCheck, TheGamesControllersHaveNoErrors) {
    ContentErrors errors;
    ControllerLibrary::checkAll(RC_CONTENT_DIR, errors);
    // Each error becomes a failure of its own without ending the test, so one run lists them all.
    for (const auto& e : errors) ADD_FAILURE() << e.text();
}

}  // namespace
}  // namespace rc
