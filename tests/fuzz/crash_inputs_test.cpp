/*
 * Feeds damaged, oversized and out-of-range inputs to the content readers and checks that they are
 * refused with a useful message instead of ending the process. Kept inputs live in one folder per
 * reader under fuzz/crashes; textOf() loads the bytes, readAs() hands them to the reader and
 * allOf() joins its errors into one text to search. One test matches known inputs to their
 * messages, one replays whatever the folders hold, and one builds inputs too deep or too large to
 * be worth keeping as files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/content_files.h"
#include "fuzz/readers.h"

namespace rc::fuzz {
namespace {

namespace fs = std::filesystem;

// The macro must expand to a string literal, since it is joined to the next literal at compile
// time.
const fs::path crashes = RC_SOURCE_DIR "/fuzz/crashes";

// Binary mode hands the reader the exact bytes that were kept, with no newline translation. A file
// that cannot be opened reads as empty text.
std::string textOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// One error per line, in the order reported, so a single search covers them all.
std::string allOf(const ContentErrors& errors) {
    std::string all;
    for (const auto& e : errors) all += e.text() + "\n";
    return all;
}

class CrashInputs : public ::testing::Test {
protected:
    // GoogleTest runs TearDown even when an ASSERT ends the test body early, so the world is
    // released after each test.
    void TearDown() override { releaseWorld(); }
};

// Inputs that once aborted the game; each must be refused, naming the file and JSON path.
TEST_F(CrashInputs, EachIsRefusedWithItsFileAndPath) {
    struct Case {
        const char* reader;
        const char* file;
        const char* says;
    };
    // The reader's name is also its folder under fuzz/crashes. The last column need only occur
    // somewhere in the errors, so an entry may stop early: "fixture: /objects/0/components/1: "
    // pins the file and path and leaves the wording free.
    const Case cases[] = {
        {"scene", "position_overflows_a_double.json", "fixture: /: is not valid JSON"},
        {"scene", "position_overflows_a_float.json",
         "fixture: /objects/0/position/1: a number beyond the range of a float"},
        {"scene", "rotation_infinity.json", "fixture: /: is not valid JSON"},
        {"scene", "radius_without_inertia.json", "fixture: /objects/0/components/1: "},
        {"scene", "persistent_yes.json", "fixture: /objects/0/persistent: expected true or false"},
        {"scene", "position_outside_the_world.json",
         "fixture: /objects/0/position: lies outside the world"},
        {"template", "position_overflows_a_float.json",
         "templates/fuzz/input.json: /object/position/1: a number beyond the range of a float"},
        {"template", "active_yes.json",
         "templates/fuzz/input.json: /object/active: expected true or false"},
        {"animator", "length_overflows_a_double.json",
         "animators/input.json: /: is not valid JSON"},
        {"animator", "key_overflows_a_float.json",
         "animators/input.json: /clips/ring/tracks/0/keys/1/1: a number beyond the range"},
        {"clips", "decay_overflows_a_float.json",
         "audio/clips.json: /clips/shot/layers/0/decay: a number beyond the range of a float"},
        {"clips", "length_of_a_lifetime.json", "audio/clips.json: /clips/shot: lasts longer"},
        {"clips", "tune_of_a_lifetime.json", "audio/clips.json: /clips/tune: lasts longer"},
        {"clips", "steps_overflow_an_int.json",
         "audio/clips.json: /clips/tune/tune/voices/0/notes: \"C4:99999999999\" is not a note"},
        {"scene_list", "index_overflows_a_double.json", "scenes.json: /: is not valid JSON"},
        {"scene_list", "name_over_255_bytes.json",
         "scenes.json: /scenes/0/name: not a usable scene name"},
        {"replay", "last_frame_at_the_limit.replay",
         "input.replay:1: the frame must be a whole number from 1 to 10000000"},
        {"replay", "clock_jump_of_1e300.replay", "input.replay:1: a clock jump must be within"},
        {"art", "radius_overflows_a_float.json",
         "/shapes/0/radius: a number beyond the range of a float"},
    };
    for (const auto& c : cases) {
        const auto reader = readerNamed(c.reader);
        // The result is dereferenced below, so an unknown reader name must end the test here.
        ASSERT_TRUE(reader) << c.reader;
        const auto all = allOf(readAs(*reader, textOf(crashes / c.reader / c.file)));
        EXPECT_NE(all.find(c.says), std::string::npos) << c.reader << "/" << c.file << " gave:\n"
                                                       << all;
    }
}

// Whatever the fuzzers keep under fuzz/crashes/<reader>/ is read again on every test run.
TEST_F(CrashInputs, EveryKeptInputIsReadAgainWithoutACrash) {
    int inputs = 0;
    for (const auto& [reader, name] : allReaders()) {
        const fs::path folder = crashes / std::string(name);
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder)) {
            // The errors are dropped on purpose: an input may be accepted or refused, and only a
            // crash fails the test.
            readAs(reader, textOf(entry.path()));
            ++inputs;
        }
    }
    // Readers without a folder are skipped, so without this count a wrong path would let the test
    // pass having read nothing.
    EXPECT_GT(inputs, 0);
}

// Deep and huge inputs are refused before any walk of them can overflow the stack or any
// read can take all the memory.
TEST_F(CrashInputs, DeepAndHugeInputsAreRefusedInBoundedMemory) {
    // Each round opens an object and an array, so the text nests 2 + 2 * 10,000 = 20,002 levels.
    // The brackets are all closed again, which leaves the depth as the reason to refuse it.
    std::string deep = R"({"objects": [)";
    for (int i = 0; i < 10'000; ++i) deep += R"({"name": "A", "children": [)";
    for (int i = 0; i < 10'000; ++i) deep += "]}";
    deep += "]}";
    EXPECT_NE(allOf(readAs(Reader::Scene, deep)).find("nested deeper than 64 levels"),
              std::string::npos);
    // These brackets are never closed, yet the depth must be what is reported: the limit has to
    // act before the parser reaches the end of the text.
    EXPECT_NE(allOf(readAs(Reader::Animator, std::string(10'000, '[')))
                  .find("nested deeper than 64 levels"),
              std::string::npos);

    const std::string longName =
        R"({"scenes": [{"index": 0, "name": ")" + std::string(1 << 20, 'L') + R"("}]})";
    const auto nameErrors = allOf(readAs(Reader::SceneList, longName));
    EXPECT_NE(nameErrors.find("scenes.json: /scenes/0/name: a text longer than"),
              std::string::npos);
    // The name is 1,048,576 letters long, so an error that quoted it would be far over this bound.
    EXPECT_LT(nameErrors.size(), 1000u) << "the name is not repeated in its error";

    const fs::path huge = fs::temp_directory_path() / "rc-crash-inputs-huge.json";
    // The temporary stream closes at the end of this statement, so the file exists and is flushed
    // before it is resized to 104,857,600 bytes.
    std::ofstream(huge).put('{');
    fs::resize_file(huge, 100u << 20);  // sparse: no disk is used
    std::string why;
    EXPECT_FALSE(readText(huge, &why));
    EXPECT_NE(why.find("larger than"), std::string::npos) << why;
    fs::remove(huge);
    // A device has no size to check and this one never ends, so it must be refused by its kind
    // before reading.
    EXPECT_FALSE(readText("/dev/zero", &why));
    EXPECT_EQ(why, "it is not a regular file");
}

}  // namespace
}  // namespace rc::fuzz
