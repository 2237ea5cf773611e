// The ricochet executable, run as a player or a script would run it.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/app_run.h"
#include "tests/kit/temp_dir.h"

namespace rc {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so it is flushed and closed when the statement ends. The text is
// therefore on disk before the path is handed to a run. Binary mode keeps every newline as
// written.
fs::path writeFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

// Each test gets a fresh fixture and with it its own temporary folder. That folder is the working
// folder of the runs and holds the scripts, dumps and data folders.
class App : public testing::Test {
protected:
    fs::path path(const char* name) const { return dir_.path() / name; }
    AppRun headless(const std::string& dataDir, std::vector<std::string> more) {
        // `dataDir` is a bare name that is placed under the temporary folder. Two names in one
        // test give two separate save folders, and one name used twice shares its save.
        std::vector<std::string> args{"--headless", "--data-dir", path(dataDir.c_str()).string()};
        args.insert(args.end(), more.begin(), more.end());
        return runApp(dir_.path(), args);
    }
    test::TempDir dir_;
};

// The number that opens each line is the frame of the event, and the events stand in frame order.
// The last one is at frame 33, so a run of 90 frames goes on for a while without input.
constexpr const char* replay =
    R"(# two shots in the playground, the Clear button, a day away from the game, one more shot
3 down 900 500
4 up 900 500
12 down 1000 300
12 up 1000 300
15 tap Clear Button
20 focus lost
21 clock 90000
22 focus gained
30 key back
31 move 700 250
32 down 700 250
33 up 700 250
)";

const std::string playground = std::string(RC_SOURCE_DIR) + "/content/demo/playground.json";

TEST_F(App, TheSameReplayAndSeedGiveTheSameDumpByteForByte) {
    const auto script = writeFile(path("run.replay"), replay);
    const std::vector<std::string> args{"--scene", playground, "--replay", script.string(),
                                        "--seed",  "7",        "--frames", "90"};
    // The two runs may differ only in where the dump goes and in the data folder. Separate folders
    // matter, because a second run in the first one's folder would start from its save.
    auto first = args, second = args;
    first.insert(first.end(), {"--state-dump", path("a.json").string()});
    second.insert(second.end(), {"--state-dump", path("b.json").string()});
    ASSERT_EQ(headless("one", first).code, 0);
    ASSERT_EQ(headless("two", second).code, 0);
    const auto a = fileText(path("a.json"));
    // The raw text is compared, not the parsed values, so a change in key order or number
    // formatting also fails.
    EXPECT_EQ(a, fileText(path("b.json")));
    const auto dump = nlohmann::json::parse(a);
    EXPECT_EQ(dump["frame"], 90);
    EXPECT_EQ(dump["scene"], "playground");
    ASSERT_EQ(dump["objects"].size(), 1u);
    // The script holds three presses, but the Clear button at frame 15 comes after two of them.
    // The count goes 1, 2, back to 0 and then to 1 with the press at frame 32.
    EXPECT_EQ(dump["objects"][0]["fields"]["shots"], 1);
}

TEST_F(App, AScreenshotIsAPngOfTheChosenFrame) {
    // Each --screenshot value is a frame number, a colon and a file. The option may be repeated,
    // and here the second picture is of the last frame of the run.
    ASSERT_EQ(headless("data", {"--scene", playground, "--frames", "3", "--screenshot",
                                "2:" + path("a.png").string(), "--screenshot",
                                "3:" + path("b.png").string()})
                  .code,
              0);
    // A PNG file begins with the byte 0x89 followed by the letters PNG, hence the three characters
    // from index 1. If the file is missing the text is empty and substr throws, which also fails
    // the test.
    for (const char* name : {"a.png", "b.png"})
        EXPECT_EQ(fileText(path(name)).substr(1, 3), "PNG") << name;
}

TEST_F(App, AnUnreadableReplayLineStopsBeforeAnythingRuns) {
    const auto script = writeFile(path("bad.replay"), "1 down 1 2\n\n2 down one 2\n");
    const auto run =
        headless("data", {"--replay", script.string(), "--state-dump", path("dump.json").string()});
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.err.find("bad.replay:3: "), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(path("dump.json")));
    // Even the data folder must be absent, which shows that the replay is read in full before the
    // run creates anything.
    EXPECT_FALSE(fs::exists(path("data")));
}

TEST_F(App, RecordingWritesTheReplayItPlays) {
    const auto script = writeFile(path("in.replay"), replay);
    // No --frames is passed, so the run has to end by itself once the replay is over.
    ASSERT_EQ(
        headless("data", {"--replay", script.string(), "--record", path("out.replay").string()})
            .code,
        0);
    const auto recorded = fileText(path("out.replay"));
    // The excerpts are compared as text, so the recorder must write whole numbers without decimals
    // and keep the frame numbers of the input. The script's opening comment line is not expected
    // in the record.
    EXPECT_NE(recorded.find("3 down 900 500\n4 up 900 500\n12 down 1000 300\n"), std::string::npos)
        << recorded;
    EXPECT_NE(recorded.find("21 clock 90000\n22 focus gained\n30 key back\n"), std::string::npos);
}

TEST_F(App, TheDumpHasItsKeysInOrder) {
    ASSERT_EQ(headless("data", {"--frames", "3", "--state-dump", path("d.json").string()}).code, 0);
    // ordered_json keeps the keys in the order of the file. Plain json sorts them by name, and the
    // check below could then not see the order.
    const auto dump = nlohmann::ordered_json::parse(fileText(path("d.json")));
    std::vector<std::string> keys;
    for (const auto& [key, value] : dump.items()) keys.push_back(key);
    // Whole lists are compared, so a new key in the dump fails here until it is added at its
    // place.
    EXPECT_EQ(keys, (std::vector<std::string>{"scene", "build_index", "frame", "store", "events",
                                              "objects"}));
    EXPECT_EQ(dump["frame"], 3);
}

// A preset is written whole before the first scene, or, with one bad entry, not at all.
TEST_F(App, APresetIsWrittenWholeOrRefusedBeforeAnythingIsWritten) {
    const auto good =
        writeFile(path("good.json"),
                  R"({"TotalCoins": 500, "Level7Stars": 3, "Ctime": 12.5, "LevelName": "../x"})");
    // One frame is enough, since the values must be in the store before the first scene starts.
    // They are read back from the dump's store section.
    ASSERT_EQ(headless("data", {"--preset", good.string(), "--scene", "Level1", "--frames", "1",
                                "--state-dump", path("dump.json").string()})
                  .code,
              0);
    const auto store = nlohmann::json::parse(fileText(path("dump.json")))["store"];
    EXPECT_EQ(store["TotalCoins"]["value"], 500);
    EXPECT_EQ(store["Level7Stars"]["value"], 3);
    // A text that looks like a path must come back unchanged, as plain data.
    EXPECT_EQ(store["LevelName"]["value"], "../x");

    struct Case {
        const char* text;
        const char* error;
    };
    // Each entry breaks one rule. The first two put a valid TotalCoins before the bad key, so a
    // writer that stored entries as it read them would leave a save behind. 4294967296 is 2 to the
    // power of 32, one more than 32 bits can hold, and the last text is valid JSON but an array.
    const Case refused[] = {
        {R"({"TotalCoins": 5, "Diamonds": "many"})", "\"Diamonds\" needs a whole number"},
        {R"({"TotalCoins": 5, "Coins": 1})", "\"Coins\" is not a key the game saves"},
        {R"({"TotalCoins": 4294967296})", "needs a whole number of 32 bits"},
        {R"({"Ctime": "soon"})", "\"Ctime\" needs a finite number"},
        {R"({"LevelName": 3})", "\"LevelName\" needs a text"},
        {R"([1, 2])", "expected a JSON object"},
    };
    // The cases share one data folder, so a save written by any of them would also fail the cases
    // after it.
    for (const auto& c : refused) {
        const auto file = writeFile(path("bad.json"), c.text);
        const auto run = headless("refused", {"--preset", file.string(), "--frames", "1"});
        EXPECT_NE(run.code, 0) << c.text;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(path("refused") / "save.db")) << c.text;
    }
}

// Back on the menu opens the exit dialog and its Yes ends the run at once, with the save
// on disk.
TEST_F(App, TheMenusExitDialogQuitsCleanly) {
    const auto preset =
        writeFile(path("preset.json"), R"({"FirstTime": 1, "Session": 0, "LevelOneFirsttime": 1})");
    // No scene is named, so the run has to reach the menu by its own start sequence before the
    // back key at frame 200. The Yes button follows 30 frames later, once the dialog is there to
    // be tapped.
    const auto script = writeFile(path("exit.replay"), "200 key back\n230 tap Yes Button\n");
    const auto run =
        headless("data", {"--preset", preset.string(), "--replay", script.string(), "--frames",
                          "2000", "--state-dump", path("dump.json").string()});
    EXPECT_EQ(run.code, 0) << run.err;
    const auto dump = nlohmann::json::parse(fileText(path("dump.json")));
    EXPECT_EQ(dump["scene"], "3_MainMenu");
    // The run may last 2000 frames. Ending below 300 shows that the button stopped it and not the
    // frame limit.
    EXPECT_LT(dump["frame"].get<int>(), 300);
    EXPECT_TRUE(fs::exists(path("data") / "save.db"));
    // Gun0 is not in the preset, so this value was stored by the run itself.
    EXPECT_EQ(dump["store"]["Gun0"]["value"], 1);
}

TEST_F(App, HelpNamesEveryOption) {
    // The fixture's helper is bypassed here, so --help is the only argument.
    const auto run = runApp(dir_.path(), {"--help"});
    EXPECT_EQ(run.code, 0);
    for (const char* option :
         {"--headless", "--data-dir", "--scene", "--frames", "--seed", "--replay", "--record",
          "--screenshot", "--state-dump", "--check-content", "--fullscreen", "--windowed",
          "--window", "--preset"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST_F(App, BadOptionValuesAreRefused) {
    // Each list has one thing wrong with it: a word for a frame number, a missing file name, a
    // negative count, an absent file, a malformed size or one that is too small. --fullscreen and
    // --windowed are each valid alone and clash only together.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--headless", "--screenshot", "sixty:out.png"},
                                               {"--headless", "--screenshot", "60:"},
                                               {"--headless", "--frames", "-1"},
                                               {"--headless", "--replay", "/nonexistent.replay"},
                                               {"--fullscreen", "--windowed"},
                                               {"--window", "1600by900"},
                                               {"--window", "100x100"}}) {
        EXPECT_NE(runApp(dir_.path(), args).code, 0) << args.back();
    }
}

// Hostile command lines and files: each is refused with one short error line and exit code 1,
// never an abort, a run without end or an error line that repeats a huge argument (Linux
// passes at most 128 KiB in one argument).
TEST_F(App, HostileValuesAreRefusedWithAShortClearError) {
    // 100,000 characters stay below the limit of 131,072 bytes for one argument, so the process
    // does start and the refusal comes from the program.
    const std::string huge(100'000, 'x');
    // This is the largest signed 64-bit number. It parses without overflow, so only a limit on the
    // frame itself can refuse it.
    const auto endless = writeFile(path("endless.replay"), "9223372036854775807 wait\n");
    // 300 letters are more than the 255 bytes that common Linux file systems allow in a file name,
    // so the lookup of the scene file itself fails. /dev/full is a device that can be opened but
    // fails each write for lack of space, which tests the error path of the screenshot.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--scene", "99999999999999999999"}, "neither a scene of the list nor a scene file"},
        {{"--scene", std::string(300, 'L')}, "neither a scene of the list nor a scene file"},
        {{"--scene", huge}, "neither a scene of the list nor a scene file"},
        {{"--frames", "99999999999999999999"}, "--frames"},
        {{"--replay", endless.string()}, "the frame must be a whole number from 1 to"},
        {{"--screenshot", "99999999999999999999:" + huge}, "expected N:FILE"},
        {{"--scene", playground, "--frames", "2", "--screenshot", "1:/dev/full"},
         "/dev/full: the screenshot could not be written"},
    };
    for (const auto& c : cases) {
        const auto run = headless("data", c.args);
        EXPECT_NE(run.code, 0) << c.says;
        EXPECT_NE((run.err + run.out).find(c.says), std::string::npos) << run.err << run.out;
        // The limit of 4000 lies far below the 100,000 characters of the huge argument, so a
        // message that repeats it in full cannot pass.
        EXPECT_LT(run.err.size() + run.out.size(), 4000u) << c.says;
    }
}

TEST_F(App, AWindowWithoutADisplayPointsToHeadless) {
    // With a display present the run would open a window and succeed, so the test has nothing to
    // check there.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "a display exists";
    const auto run = runApp(dir_.path(), {"--data-dir", path("data").string(), "--frames", "1"});
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.err.find("no display available: run with --headless"), std::string::npos);
}

}  // namespace
}  // namespace rc
