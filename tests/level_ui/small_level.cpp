/*
 * Builds the small level's scene by merging patches over a fixture, then loads it and steps one
 * frame.
 */
#include "tests/level_ui/small_level.h"

#include <string>
#include <utility>

namespace rc::test {

std::string smallLevelScene(const LevelTemplates& templates, int count, const Json& patch) {
    Json scene = fixture("level_ui/small_level");
    Json fields = {{"inGameUITemplate", {{"template", templates.interface}}},
                   {"soundControllerTemplate", {{"template", templates.sounds}}},
                   {"Backgrounds", Json::array({Json{{"template", templates.backdrop}}})}};
    // The name must not be null, as its first character is read; an empty one leaves the field
    // out.
    if (*templates.levelData) fields["levelData"] = {{"template", templates.levelData}};
    mergePatch(scene, managerFields(std::move(fields)));
    mergePatch(scene, enemies(count));
    mergePatch(scene, patch);
    // Comes after every merge, since a patch may add objects.
    controllerLast(scene);
    return scene.dump();
}

void SmallLevel::load(int buildIndex, const Json& patch, int count) {
    world.loadSceneText(smallLevelScene(fixtureTemplates, count, patch),
                        "Level" + std::to_string(buildIndex - 2), buildIndex);
    world.step();
}

}  // namespace rc::test
