/*
 * Checks how files are read from a folder whose entries may be of the wrong kind or too large. The
 * first test calls readText directly and compares the reason it gives; the second goes through the
 * two settings readers, which must fall back to a default or to nothing and log the refusal.
 */
#include "engine/content/content_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/ads/ad_network_mode.h"
#include "engine/sdl/window_placement.h"
#include "tests/kit/log_capture.h"
#include "tests/kit/temp_dir.h"

namespace rc {
namespace {

namespace fs = std::filesystem;

// What a damaged data folder can put where a settings file belongs: each is refused at
// once, without opening it, so nothing hangs on a FIFO or reads a device without end.
TEST(ContentFiles, OnlyRegularFilesWithinTheLimitAreRead) {
    test::TempDir dir;
    const fs::path fifo = dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The link leads to a device, so the kind that counts is that of the target, not of the link.
    fs::create_symlink("/dev/zero", dir.path() / "zero");
    fs::create_directory(dir.path() / "folder");
    const fs::path huge = dir.path() / "huge";
    std::ofstream(huge).put('{');
    // Growing the file by resize makes it one byte too large without writing all that data.
    fs::resize_file(huge, maxFileBytes + 1);
    std::ofstream(dir.path() / "small") << "{}";
    const std::pair<const char*, const char*> cases[] = {
        {"fifo", "it is not a regular file"},   {"zero", "it is not a regular file"},
        {"folder", "it is not a regular file"}, {"huge", "it is larger than"},
        {"absent", "it does not exist"},
    };
    for (const auto& [name, why] : cases) {
        std::string reason;
        EXPECT_FALSE(readText(dir.path() / name, &reason)) << name;
        // The reason is searched for a part of its text, so the size case need not repeat the
        // limit.
        EXPECT_NE(reason.find(why), std::string::npos) << name << ": " << reason;
    }
    EXPECT_EQ(readText(dir.path() / "small"), "{}");
}

TEST(ContentFiles, SettingsFilesThatAreNoRegularFilesAreLoggedAndIgnored) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo((dir.path() / "ads_network.json").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir.path() / "window.json");
    test::LogCapture log;
    EXPECT_EQ(readAdNetworkSettings(dir.path() / "ads_network.json"), AdNetworkMode::Fill);
    EXPECT_FALSE(readWindowSettings(dir.path() / "window.json"));
    // One line for each of the two refused files.
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
}  // namespace rc
