// The monkey: every scene that has a file, played by a seeded random player under the
// sanitizers. RICOCHET_MONKEY_SEEDS sets the seeds per scene (./scripts/ricochet.sh monkey N).

#include "tests/app/monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/app/app_run.h"
#include "tests/kit/temp_dir.h"

namespace rc {
namespace {

namespace fs = std::filesystem;

constexpr long framesPerRun = 1800;
constexpr int defaultSeeds = 3;
// Indexed by the seed modulo 5, so the default seeds 1, 2 and 3 play "fail", "no-fill" and "slow".
// At least five seeds are needed to cover all modes.
constexpr const char* adModes[] = {"fill", "fail", "no-fill", "slow", "close-early"};

int seedsPerScene() {
    const char* text = std::getenv("RICOCHET_MONKEY_SEEDS");
    // atoi gives 0 for text that is no number, so an unset, malformed, zero or negative value ends
    // in the default.
    const int seeds = text ? std::atoi(text) : 0;
    return seeds > 0 ? seeds : defaultSeeds;
}

// The output is searched in addition to the exit code, because the undefined behaviour sanitizer
// by default prints its report and lets the program go on.
bool sanitizerSpoke(const std::string& text) {
    for (const char* mark : {"runtime error:", "AddressSanitizer", "LeakSanitizer"})
        if (text.find(mark) != std::string::npos) return true;
    return false;
}

class Monkey : public testing::TestWithParam<monkey::Scene> {};

TEST_P(Monkey, EverySeedPlaysTheSceneWithoutACrashOrASanitizerReport) {
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the monkey plays the sanitizer build only";
#endif
    const auto& scene = GetParam();
    const fs::path kept = fs::path(RC_APP_PATH).parent_path().parent_path() / "monkey";
    fs::create_directories(kept);
    long events = 0;
    for (int seed = 1; seed <= seedsPerScene(); ++seed) {
        // A new folder per seed means that no run starts from the save of the one before, and a
        // failure can be repeated from its replay alone.
        test::TempDir dir;
        const auto script =
            monkey::play(static_cast<std::uint64_t>(seed), framesPerRun, scene.taps);
        // The replay is written before the run, so it is still there when the run crashes.
        const fs::path replay = kept / (scene.name + "-seed" + std::to_string(seed) + ".replay");
        {
            // The inner block closes the file before the executable reads it.
            std::ofstream out(replay);
            for (const auto& e : script) out << formatReplayLine(e) << '\n';
        }
        const auto run =
            runApp(dir.path(), {"--headless", "--data-dir", (dir.path() / "data").string(),
                                "--scene", scene.argument, "--replay", replay.string(), "--seed",
                                std::to_string(seed), "--ads", adModes[seed % std::size(adModes)]});
        const bool failed = run.code != 0 || sanitizerSpoke(run.err);
        EXPECT_FALSE(failed) << scene.name << " seed " << seed << " exit " << run.code
                             << "\nplay it again: ricochet --headless --scene '" << scene.argument
                             << "' --replay " << replay.string() << " --seed " << seed << "\n"
                             << run.err.substr(0, 4000);
        events += static_cast<long>(script.size());
        // Only replays of failed runs stay in the folder.
        if (!failed) fs::remove(replay);
    }
    RecordProperty("events", std::to_string(events));
    std::printf("monkey: %s: %d seeds, %ld events\n", scene.name.c_str(), seedsPerScene(), events);
}

// The scenes are listed before any test runs. GoogleTest accepts only unique names of letters,
// digits and underscores here, which is why the cleaned name is used.
INSTANTIATE_TEST_SUITE_P(Scenes, Monkey, testing::ValuesIn(monkey::scenesOf(RC_CONTENT_DIR)),
                         [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace rc
