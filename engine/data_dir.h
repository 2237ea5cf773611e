#pragma once
// Where the game keeps its files on this machine (docs/save_store.md).

#include <filesystem>
#include <optional>
#include <string>

namespace rc {

/// The data folder: `commandLineOption` when given and not empty, else $RICOCHET_DATA_DIR,
/// else $XDG_DATA_HOME/ricochet (when absolute), else $HOME/.local/share/ricochet, else
/// ricochet-data in the current folder. Creates the folder; a failure to is logged, and
/// the store then keeps the run's progress in memory only.
std::filesystem::path resolveDataDir(const std::optional<std::string>& commandLineOption);

/// The save store's file in the data folder `dataDir`.
std::filesystem::path saveStorePath(const std::filesystem::path& dataDir);

}  // namespace rc
