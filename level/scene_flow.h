#pragma once
// Loading a level from a value that came from elsewhere: a saved name, a button's name, a
// build index computed from the running scene. Only a level of the scene list whose scene
// file exists is loaded; anything else is logged and loads nothing, so that the caller can
// take its loading overlay away again.

#include <string_view>

#include "level/build_indices.h"

namespace rc::scenes {

/// The last scene of the list, the adventure chapter's last level.
constexpr int lastLevel = adventure10;

/// Whether `buildIndex` is one of the eighty levels.
constexpr bool isLevel(int buildIndex) {
    return buildIndex >= level1 && buildIndex <= lastLevel;
}

/// Loads level `buildIndex` at the end of the frame. False, with a log line, when it is not
/// a level or its scene is not built.
bool loadLevel(int buildIndex);
/// Loads the level named exactly `name` (a name of the scene list such as "Level12").
/// False, with a log line that quotes at most the start of `name`, for any other text.
bool loadLevel(std::string_view name);

/// Loads the next level that is built after the running scene, or, past the last one, the
/// menu in the background.
void loadNextLevelOrMenu();

}  // namespace rc::scenes
