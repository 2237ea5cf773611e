#pragma once
// Runs the ricochet executable of this build as a player or a script would.

#include <filesystem>
#include <string>
#include <vector>

namespace rc {

struct AppRun {
    int code = -1;  ///< The exit code; 128 + the signal when a signal ended it.
    std::string out;
    std::string err;
};

/// The whole text of `file`; empty when it cannot be read.
std::string fileText(const std::filesystem::path& file);

/// Runs the executable with `args` from `folder`, without a shell, and collects its output.
AppRun runApp(const std::filesystem::path& folder, std::vector<std::string> args);

}  // namespace rc
