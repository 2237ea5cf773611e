/*
 * Guards scene loading with a range check on the build index. Both loadLevel overloads end in the
 * same check, the one by name after looking up its index, and pass on whether the load succeeded.
 */
#include "level/scene_flow.h"

#include <string>

#include "level/scene_rules.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"

namespace rc::scenes {
namespace {

// A tampered saved name can be of any length; the log shows enough to recognise it.
constexpr std::size_t quotedLength = 60;

std::string quoted(std::string_view text) {
    // Up to 60 bytes appear whole; a text of 100 shows its first 60 and "(100 bytes)".
    if (text.size() <= quotedLength) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, quotedLength)) + "…\" (" +
           std::to_string(text.size()) + " bytes)";
}

}  // namespace

bool loadLevel(int buildIndex) {
    if (!isLevel(buildIndex)) {
        log::warning("scene " + std::to_string(buildIndex) + " is not a level; nothing loaded");
        return false;
    }
    return SceneManager::loadScene(buildIndex);
}

bool loadLevel(std::string_view name) {
    const int buildIndex = SceneManager::buildIndexOf(name);
    if (!isLevel(buildIndex)) {
        log::warning(quoted(name) + " is not a level of the game; nothing loaded");
        return false;
    }
    return SceneManager::loadScene(buildIndex);
}

void loadNextLevelOrMenu() {
    // The menu is loaded only after loadNextBuilt has tried each later index without success.
    if (!loadNextBuilt()) SceneManager::loadSceneAsync(mainMenu);
}

}  // namespace rc::scenes
