#pragma once
// The command line of the ricochet executable.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/ad_network_mode.h"
#include "engine/sdl/window_placement.h"

namespace rc::app {

/// A picture of the frame `frame`, written as a PNG to `file`.
struct ScreenshotRequest {
    long frame = 0;
    std::filesystem::path file;
};

struct Options {
    bool headless = false;
    std::optional<std::string> dataDir;
    std::optional<std::string> scene;
    std::optional<long> frames;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> replay;
    std::optional<std::filesystem::path> record;
    std::vector<ScreenshotRequest> screenshots;
    std::optional<std::filesystem::path> stateDump;
    /// Saved keys and values written into the store before the first scene.
    std::optional<std::filesystem::path> preset;
    bool checkContent = false;
    /// Start in fullscreen or in a window; neither keeps the state of the last run.
    bool fullscreen = false;
    bool windowed = false;
    /// The window's size from --window; unset opens it as the player left it, or fitted
    /// to the desktop.
    std::optional<WindowPlacement> window;
    /// How the simulated advertising network answers; unset reads the data folder's
    /// ads_network.json.
    std::optional<AdNetworkMode> ads;
};

/// Reads the command line into `options`. An exit code when the program should stop here:
/// 0 after --help or --version, non-zero (with the error printed) for a bad command line.
std::optional<int> parseOptions(int argc, char** argv, Options& options);

/// Reads "N:FILE"; nullopt when N is not a whole number from 1 to maxReplayFrame or FILE
/// is empty.
std::optional<ScreenshotRequest> parseScreenshot(const std::string& text);

}  // namespace rc::app
