/*
 * Turns the JSON files of a content folder into scenes and templates and collects what is wrong
 * with them. The constructor reads the scene list; a listed scene is looked up there, read and
 * passed to buildSceneText, while a template is built on its first request to templateRoot and
 * kept. Both paths give a SceneBuilder this library and an error list, and a build has failed when
 * that list has grown. Results for templates are shared by all builds, so a broken template is
 * reported in full only once.
 */
#include "engine/content_library.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/animation/controller_library.h"
#include "engine/audio/clip_bank.h"
#include "engine/content/content_files.h"
#include "engine/content/scene_builder.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace rc {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

}  // namespace

// When the list cannot be read, scenes_ stays default-constructed and the reason waits in
// listErrors_, which checkAll reports first.
ContentLibrary::ContentLibrary(fs::path root) : root_(std::move(root)) {
    const auto text = readFile("scenes.json", listErrors_, "scenes.json");
    if (text) scenes_ = SceneList::parse(*text, "scenes.json", listErrors_);
}

ContentLibrary::~ContentLibrary() = default;

std::optional<std::string> ContentLibrary::readFile(const fs::path& relative, ContentErrors& errors,
                                                    const std::string& file) const {
    std::string why;
    auto text = rc::readText(root_ / relative, &why);
    if (!text)
        errors.push_back(
            {file, "", "cannot read the file " + (root_ / relative).string() + ": " + why});
    return text;
}

bool ContentLibrary::sceneFileExists(int buildIndex) const {
    return scenes_.contains(buildIndex) && fs::exists(root_ / scenes_.file(buildIndex));
}

std::optional<StagedScene> ContentLibrary::buildScene(int buildIndex) {
    ContentErrors errors;
    auto scene = buildScene(buildIndex, errors);
    for (const auto& e : errors) log::error(e.text());
    return scene;
}

// Appends to the caller's errors without logging them, so checkAll can gather many scenes in one
// list.
std::optional<StagedScene> ContentLibrary::buildScene(int buildIndex, ContentErrors& errors) {
    if (!scenes_.contains(buildIndex)) {
        errors.push_back(
            {"scenes.json", "", "no scene with build index " + std::to_string(buildIndex)});
        return std::nullopt;
    }
    const std::string file = scenes_.file(buildIndex);
    // Tested before reading, so that a listed scene without a file gets its own message instead of
    // a read error.
    if (!sceneFileExists(buildIndex)) {
        errors.push_back({file, "", "scene \"" + scenes_.name(buildIndex) + "\" has no file yet"});
        return std::nullopt;
    }
    const auto text = readFile(file, errors, file);
    if (!text) return std::nullopt;
    auto scene = buildSceneText(*text, file, buildIndex, errors);
    if (scene) scene->name = scenes_.name(buildIndex);
    return scene;
}

std::optional<StagedScene> ContentLibrary::buildStartup() {
    constexpr int startupScene = 1;
    // A missing start-up scene is a normal case here: it returns nothing and logs nothing.
    if (!scenes_.contains(startupScene) || !sceneFileExists(startupScene)) return std::nullopt;
    ContentErrors errors;
    auto scene = buildScene(startupScene, errors);
    for (const auto& e : errors) log::error(e.text());
    if (!scene) return std::nullopt;
    // The whole scene is built first and then cut down to the roots whose pointers are in the
    // persistent set.
    std::erase_if(scene->roots,
                  [&](const auto& root) { return !scene->persistent.contains(root.get()); });
    return scene;
}

std::optional<StagedScene> ContentLibrary::buildSceneFile(const fs::path& path,
                                                          ContentErrors& errors) {
    std::string why;
    const auto text = readText(path, &why);
    if (!text) {
        errors.push_back({path.string(), "", "cannot read the file: " + why});
        return std::nullopt;
    }
    // The index -1 marks a scene that has no place in the list.
    auto scene = buildSceneText(*text, path.string(), -1, errors);
    if (scene) scene->name = path.stem().string();
    return scene;
}

std::optional<StagedScene> ContentLibrary::buildSceneText(std::string_view text,
                                                          const std::string& label, int buildIndex,
                                                          ContentErrors& errors) {
    // The list may already hold errors of other scenes. If it comes in with 2 and still has 2 at
    // the end, this scene succeeded.
    const std::size_t before = errors.size();
    const auto doc = parseJson(text, label, errors);
    if (!doc) return std::nullopt;
    if (!doc->is_object() || !doc->contains("objects") || !(*doc)["objects"].is_array()) {
        errors.push_back({label, "", "expected an object with an array \"objects\""});
        return std::nullopt;
    }
    for (const auto& [key, value] : doc->items())
        if (key != "objects") errors.push_back({label, "/" + key, "unknown key \"" + key + "\""});
    StagedScene scene{label, buildIndex, {}, {}};
    SceneBuilder builder(*this, label, errors);
    const auto& objects = (*doc)["objects"];
    // A root that fails is skipped and the loop goes on, so one pass reports the errors of all
    // objects. Paths use the index in the file: after a failed object 1, the next is still
    // "/objects/2".
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const std::string where = "/objects/" + std::to_string(i);
        auto root = builder.buildObject(objects[i], where);
        if (!root) continue;
        // Only the JSON value true counts; 1 or "true" does not match. The raw pointer must be
        // taken before the move below empties root.
        if (const auto flag = objects[i].find("persistent");
            flag != objects[i].end() && *flag == true)
            scene.persistent.insert(root.get());
        scene.roots.push_back(std::move(root));
    }
    // Runs once all roots exist, and before the count is compared, so errors found while resolving
    // also reject the scene.
    builder.resolve(scene.roots);
    if (errors.size() != before) return std::nullopt;
    return scene;
}

// The order of the checks matters: a finished template returns at once, and one still in building_
// is refused before a second build could recurse without end. That case arises when the builder
// inside buildTemplate comes back here for the same name.
GameObject* ContentLibrary::templateRoot(const std::string& name, ContentErrors& errors,
                                         const std::string& file, const std::string& where) {
    if (const auto it = templates_.find(name); it != templates_.end()) return it->second.get();
    if (!isContentPath(name)) {
        errors.push_back({file, where, "not a usable template name: \"" + name + "\""});
        return nullptr;
    }
    if (building_.contains(name)) {
        errors.push_back({file, where, "template \"" + name + "\" contains itself"});
        return nullptr;
    }
    if (const auto it = failedTemplates_.find(name); it != failedTemplates_.end()) {
        errors.push_back({file, where, "template \"" + name + "\" cannot be built"});
        return nullptr;
    }
    // Collected apart from the caller's errors so that the summary line can go in front of the
    // details. checkAll relies on that order when it drops the first entry.
    ContentErrors own;
    auto root = buildTemplate(name, own);
    if (!root) {
        errors.push_back({file, where, "template \"" + name + "\" cannot be built"});
        errors.insert(errors.end(), own.begin(), own.end());
        // Remembering the failure makes later requests add one line instead of reading the file
        // again. The move must come after the details are copied out.
        failedTemplates_.emplace(name, std::move(own));
        return nullptr;
    }
    // The map keeps ownership and no method here removes entries, so callers may hold the raw
    // pointer while the library lives.
    GameObject* raw = root.get();
    templates_.emplace(name, std::move(root));
    return raw;
}

std::shared_ptr<GameObject> ContentLibrary::buildTemplate(const std::string& name,
                                                          ContentErrors& errors) {
    const std::string file = "templates/" + name + ".json";
    const auto text = readFile(file, errors, file);
    if (!text) return nullptr;
    const auto doc = parseJson(*text, file, errors);
    if (!doc) return nullptr;
    // "object" must be the only key, so a misspelled extra key is refused too.
    if (!doc->is_object() || !doc->contains("object") || doc->size() != 1) {
        errors.push_back({file, "", "expected {\"object\": {…}}"});
        return nullptr;
    }
    const std::size_t before = errors.size();
    // The name is marked only after the early returns above and unmarked after resolve, so a file
    // that cannot be read or parsed never leaves it stuck in building_.
    building_.insert(name);
    SceneBuilder builder(*this, file, errors);
    auto root = builder.buildObject((*doc)["object"], "/object");
    std::vector<std::shared_ptr<GameObject>> roots;
    if (root) roots.push_back(root);
    builder.resolve(roots);
    building_.erase(name);
    if (errors.size() != before) return nullptr;
    return root;
}

}  // namespace rc

namespace rc {

ContentErrors ContentLibrary::checkAll() {
    ContentErrors errors = listErrors_;
    for (int i = 0; i < scenes_.size(); ++i)
        if (sceneFileExists(i)) buildScene(i, errors);
    ControllerLibrary::checkAll(root_, errors);
    ClipBank::checkAll(root_, errors);
    const fs::path folder = root_ / "templates";
    // A content folder without templates is valid.
    if (!fs::is_directory(folder)) return errors;
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        auto relative = fs::relative(entry.path(), folder).replace_extension().generic_string();
        names.push_back(std::move(relative));
    }
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
        // If a scene above already hit this broken template, own holds just the summary line and
        // nothing is added twice.
        ContentErrors own;
        if (!templateRoot(name, own, "templates/" + name + ".json", "")) {
            // The template's own errors say more than the line that reports its failure.
            errors.insert(errors.end(), own.begin() + 1, own.end());
        }
    }
    return errors;
}

}  // namespace rc
