// Choosing how the network answers: by name, by the data folder's settings file, and by the
// executable's --ads option, which wins over the file.

#include "engine/ads/ad_network_mode.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/kit/log_capture.h"
#include "tests/kit/temp_dir.h"

// The first two tests call the name parser and the settings reader directly; the last starts the
// built executable as a child process and judges it by its exit code and what it wrote to standard
// error. Every case works in a temporary data folder, so the settings file read is one the test
// wrote or left out. The modes differ in how a bad choice ends: a bad settings file costs one
// logged error and falls back to Fill, while a bad option makes the executable exit with a
// failure. The program itself has to declare environ, which is handed to the child so that it
// inherits the test's environment.
extern char** environ;

namespace rc::test {
namespace {

namespace fs = std::filesystem;

TEST(AdNetworkMode, NamesReadBackAndAnythingElseIsRefused) {
    // Names match exactly: a capital letter, a missing hyphen, a trailing space or an underscore
    // in place of the hyphen is enough to be refused with nullopt.
    const std::pair<const char*, std::optional<AdNetworkMode>> cases[] = {
        {"fill", AdNetworkMode::Fill},
        {"no-fill", AdNetworkMode::NoFill},
        {"fail", AdNetworkMode::Fail},
        {"slow", AdNetworkMode::Slow},
        {"close-early", AdNetworkMode::CloseEarly},
        {"", std::nullopt},
        {"Fill", std::nullopt},
        {"nofill", std::nullopt},
        {"fill ", std::nullopt},
        {"close_early", std::nullopt},
    };
    for (const auto& [text, mode] : cases) {
        EXPECT_EQ(parseAdNetworkMode(text), mode) << '"' << text << '"';
        // A refused text has no mode to name, so only accepted ones make the round trip from text
        // to mode and back to the same text.
        if (mode) {
            EXPECT_STREQ(adNetworkModeName(*mode), text);
        }
    }
    EXPECT_EQ(adNetworkModeNames("|"), "fill|no-fill|fail|slow|close-early");
}

TEST(AdNetworkMode, TheSettingsFileChoosesTheModeAndABadOneFallsBackToFillWithAnError) {
    struct Case {
        std::optional<const char*> text;  ///< nullopt: no file
        AdNetworkMode mode;
        const char* logged;  ///< nullptr: nothing logged
    };
    // A missing file is a silent default, but an existing empty one is an error. Unknown keys such
    // as "note" are ignored. The "slow" object lacks its closing brace, so it fails as JSON before
    // its mode is looked at.
    const Case cases[] = {
        {std::nullopt, AdNetworkMode::Fill, nullptr},
        {R"({"mode": "no-fill"})", AdNetworkMode::NoFill, nullptr},
        {R"({"mode": "close-early", "note": "for the ad tests"})", AdNetworkMode::CloseEarly,
         nullptr},
        {R"({"mode": "fill"})", AdNetworkMode::Fill, nullptr},
        {R"({"mode": "bogus"})", AdNetworkMode::Fill, "unknown mode \"bogus\""},
        {R"({"mode": 3})", AdNetworkMode::Fill, "needs a text \"mode\""},
        {R"({})", AdNetworkMode::Fill, "needs a text \"mode\""},
        {R"(["slow"])", AdNetworkMode::Fill, "needs a text \"mode\""},
        {R"({"mode": "slow")", AdNetworkMode::Fill, "is not valid JSON"},
        {"", AdNetworkMode::Fill, "is not valid JSON"},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps one case's file from being read by the next.
        TempDir dir;
        const fs::path file = adNetworkSettingsFile(dir.path());
        EXPECT_EQ(file, dir.path() / "ads_network.json");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read below.
        if (c.text) std::ofstream(file) << *c.text;
        LogCapture log;
        EXPECT_EQ(readAdNetworkSettings(file), c.mode) << c.text.value_or("(no file)");
        if (!c.logged) {
            // The streamed text is evaluated only when the expectation fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
            continue;
        }
        // This has to be an ASSERT because the lines below index the first entry. The text can be
        // dereferenced here: the one case without a file expects no log and has already continued.
        ASSERT_EQ(log.lines().size(), 1u) << *c.text;
        EXPECT_EQ(log.lines()[0].level, log::Level::Error);
        EXPECT_NE(log.lines()[0].text.find(file.string()), std::string::npos);
        EXPECT_NE(log.lines()[0].text.find(c.logged), std::string::npos) << log.lines()[0].text;
    }
}

// The code stays -1 when the process could not be started; otherwise it is the exit code, or 128
// plus the signal that ended the process.
struct AppRun {
    int code = -1;
    std::string err;
};

// Runs the executable headless for one frame of the engine's playground, with its data
// folder in `dir`.
AppRun runHeadless(const fs::path& dir, std::vector<std::string> more) {
    std::vector<std::string> args{RC_APP_PATH,  "--headless",
                                  "--frames",   "1",
                                  "--scene",    RC_CONTENT_DIR "/demo/playground.json",
                                  "--data-dir", dir.string()};
    // The extra options go in before any pointer is taken, because growing the vector can move its
    // strings and leave argv pointing at freed memory.
    args.insert(args.end(), more.begin(), more.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    const fs::path errFile = dir / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // Truncating matters because several runs share one folder: without it, the tail of a longer
    // earlier output could remain behind a shorter new one.
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    AppRun run;
    pid_t pid = 0;
    // The result is 0 on success and an error number otherwise. The path is used as given, without
    // a search through PATH.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        // Waiting for the child to end also ensures that its error output is complete before the
        // file is read.
        waitpid(pid, &status, 0);
        // A child ended by signal 9, for example, gives 128 + 9 = 137, which cannot be mistaken
        // for a clean exit.
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::stringstream text;
    text << std::ifstream(errFile).rdbuf();
    run.err = text.str();
    return run;
}

TEST(AdNetworkMode, TheExecutableTakesAModeOptionThatWinsOverTheSettingsFile) {
    TempDir dir;
    // The file stays bad through all three runs, so any run that reads it must leave a complaint
    // in its error output.
    std::ofstream(adNetworkSettingsFile(dir.path())) << R"({"mode": "sometimes"})";

    const auto unknown = runHeadless(dir.path(), {"--ads", "sometimes"});
    EXPECT_NE(unknown.code, 0);
    // A run that never started would also have a nonzero code, -1, so the message is checked as
    // well.
    EXPECT_NE(unknown.err.find("unknown mode sometimes"), std::string::npos) << unknown.err;

    const auto fromFile = runHeadless(dir.path(), {});
    EXPECT_EQ(fromFile.code, 0) << fromFile.err;
    EXPECT_NE(fromFile.err.find("ads_network.json: unknown mode \"sometimes\""), std::string::npos)
        << fromFile.err;

    // With a valid option the bad file is still in the folder; the absence of its name from the
    // output shows that it was not consulted.
    const auto fromOption = runHeadless(dir.path(), {"--ads", "no-fill"});
    EXPECT_EQ(fromOption.code, 0) << fromOption.err;
    EXPECT_EQ(fromOption.err.find("ads_network.json"), std::string::npos)
        << "the file was read although the option chose: " << fromOption.err;
}

}  // namespace
}  // namespace rc::test
