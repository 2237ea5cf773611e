#pragma once
// The game's content folder: the scene list, scene files and templates.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/content/content_error.h"
#include "engine/content/scene_list.h"
#include "engine/staged_scene.h"

namespace rc {

class GameObject;

class ContentLibrary {
public:
    /// Reads the scene list, `scenes.json`, of the folder `root`. Errors in it are kept in
    /// `listErrors` and the list is empty.
    explicit ContentLibrary(std::filesystem::path root);
    ~ContentLibrary();

    const std::filesystem::path& root() const { return root_; }
    const SceneList& scenes() const { return scenes_; }
    const ContentErrors& listErrors() const { return listErrors_; }
    bool sceneFileExists(int buildIndex) const;

    /// Builds the scene of the list at `buildIndex`; every error is logged and nothing is
    /// returned when there is one.
    std::optional<StagedScene> buildScene(int buildIndex);
    std::optional<StagedScene> buildScene(int buildIndex, ContentErrors& errors);
    /// Builds a scene file outside the list (demos, fixtures); its name is the file's stem.
    std::optional<StagedScene> buildSceneFile(const std::filesystem::path& file,
                                              ContentErrors& errors);
    /// The objects that the advertising start-up scene (build index 1) keeps for the whole
    /// run, its persistent roots, for a run that starts after that scene; nothing when the
    /// scene has no file. Errors are logged and nothing is returned when there is one.
    std::optional<StagedScene> buildStartup();
    /// Builds a scene from JSON text; `label` names it in errors and as the scene name.
    std::optional<StagedScene> buildSceneText(std::string_view text, const std::string& label,
                                              int buildIndex, ContentErrors& errors);

    /// The root of template `name` (file templates/<name>.json), built once and kept; it is
    /// in no scene. nullptr with errors added (against `file` and `where`) when it cannot be
    /// built.
    GameObject* templateRoot(const std::string& name, ContentErrors& errors,
                             const std::string& file, const std::string& where);

    /// Builds every scene of the list whose file exists and every template; returns every
    /// error found.
    ContentErrors checkAll();

private:
    std::optional<std::string> readFile(const std::filesystem::path& relative,
                                        ContentErrors& errors, const std::string& file) const;
    std::shared_ptr<GameObject> buildTemplate(const std::string& name, ContentErrors& errors);

    std::filesystem::path root_;
    SceneList scenes_;
    ContentErrors listErrors_;
    std::map<std::string, std::shared_ptr<GameObject>> templates_;
    std::map<std::string, ContentErrors> failedTemplates_;
    std::set<std::string> building_;
};

}  // namespace rc
