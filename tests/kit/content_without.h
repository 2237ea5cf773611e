#pragma once
// The game's content folder less some of its scene files, as links in a temporary folder: the
// game as it was before those scenes were built, for the tests of what happens when a scene
// that a way leads to cannot be loaded.

#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "tests/kit/temp_dir.h"

namespace rc::test {

class ContentWithout {
public:
    /// Every entry of the content folder but the scene files named `scenes` (names without
    /// ".json").
    explicit ContentWithout(std::initializer_list<std::string_view> scenes);

    const std::filesystem::path& path() const { return dir_.path(); }

private:
    TempDir dir_;
};

}  // namespace rc::test
