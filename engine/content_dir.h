#pragma once
// Where this run finds the game's content folder (docs/architecture.md, "Installation").

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rc {

/// The places a content folder may be, in the order they are tried; an empty path is skipped.
struct ContentDirPlaces {
    /// <folder of the executable>/../share/ricochet/content.
    std::filesystem::path besideExecutable;
    /// <install prefix the game was built for>/share/ricochet/content.
    std::filesystem::path installPrefix;
    /// $RICOCHET_CONTENT_DIR.
    std::filesystem::path environment;
};

struct ContentDirSearch {
    /// The first place that holds a scene list (scenes.json); nullopt when none does.
    std::optional<std::filesystem::path> found;
    /// Every place looked at, in order, up to and including the one found.
    std::vector<std::filesystem::path> tried;

    /// One line naming every place tried and how to point the game at its content.
    std::string error() const;
};

/// The places of this run: beside the running executable, under the prefix it was built
/// for, and $RICOCHET_CONTENT_DIR when set and not empty.
ContentDirPlaces contentDirPlaces();

/// Looks for the content folder in `places`; reads the file system only.
ContentDirSearch findContentDir(const ContentDirPlaces& places);

/// The search of this run over contentDirPlaces(), made on the first call and kept.
const ContentDirSearch& contentDirSearch();

/// The content folder of this run; throws std::runtime_error with the search's error when
/// no place has it.
const std::filesystem::path& contentDir();

}  // namespace rc
