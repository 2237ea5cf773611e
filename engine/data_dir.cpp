/*
 * Picks the folder for the game's own files and makes sure it exists. Candidates are tried from
 * the most explicit, the command line, to a fallback in the current folder, and the first usable
 * one wins; the save file's path is then derived from the result.
 */
#include "engine/data_dir.h"

#include <cstdlib>
#include <system_error>

#include "platform/engine/log.h"

namespace rc {
namespace {

namespace fs = std::filesystem;

constexpr const char* AppFolder = "ricochet";

std::optional<fs::path> environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty text counts as unset, so the next candidate is tried.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return fs::path(value);
}

fs::path chooseDataDir(const std::optional<std::string>& commandLineOption) {
    if (commandLineOption && !commandLineOption->empty()) return *commandLineOption;
    if (auto dir = environment("RICOCHET_DATA_DIR")) return *dir;
    // The XDG rules say a relative XDG_DATA_HOME is invalid and to be ignored.
    if (auto xdg = environment("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / AppFolder;
    if (auto home = environment("HOME")) return *home / ".local" / "share" / AppFolder;
    log::warning("data folder: HOME is not set; using ricochet-data in the current folder");
    return fs::path("ricochet-data");
}

}  // namespace

fs::path resolveDataDir(const std::optional<std::string>& commandLineOption) {
    const fs::path dir = chooseDataDir(commandLineOption);
    std::error_code error;
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is no error. The path is returned even when creation fails.
    fs::create_directories(dir, error);
    if (error) log::error("data folder: cannot create " + dir.string() + ": " + error.message());
    return dir;
}

fs::path saveStorePath(const fs::path& dataDir) {
    return dataDir / "save.db";
}

}  // namespace rc
