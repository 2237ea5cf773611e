/*
 * Turns controller names into parsed controllers and remembers each outcome, good or bad, in a map
 * that lives as long as the program. load() goes through that map, while checkAll() calls read()
 * directly, so a check neither uses nor fills it.
 */
#include "engine/animation/controller_library.h"

#include <algorithm>
#include <map>

#include "engine/animation/controller_parser.h"
#include "engine/content/content_files.h"

namespace rc {
namespace {

namespace fs = std::filesystem;

// The controller is null when the file could not be read or parsed.
struct Loaded {
    std::shared_ptr<const AnimatorController> controller;
    ContentErrors errors;
};

std::map<std::string, Loaded>& cache() {
    static std::map<std::string, Loaded> loaded;
    return loaded;
}

Loaded read(const fs::path& path, const std::string& file) {
    Loaded result;
    const auto text = readText(path);
    if (!text) {
        result.errors.push_back({file, "", "cannot read the controller file " + path.string()});
        return result;
    }
    if (auto parsed = parseController(*text, file, result.errors))
        result.controller = std::make_shared<const AnimatorController>(std::move(*parsed));
    return result;
}

}  // namespace

std::shared_ptr<const AnimatorController> ControllerLibrary::load(const fs::path& contentRoot,
                                                                  const std::string& name,
                                                                  ContentErrors& errors) {
    const std::string file = "animators/" + name + ".json";
    // Tested before the name is used to open a file; a refused name does not enter the cache.
    if (!isContentPath(name)) {
        errors.push_back({file, "", "not a usable controller name: \"" + name + "\""});
        return nullptr;
    }
    // Normalised so that content and ./content as roots share one entry.
    const std::string key = (contentRoot / file).lexically_normal().string();
    auto it = cache().find(key);
    if (it == cache().end()) it = cache().emplace(key, read(contentRoot / file, file)).first;
    // Copied on each call, so every caller that names a broken file gets its errors, though the
    // file was read once.
    errors.insert(errors.end(), it->second.errors.begin(), it->second.errors.end());
    return it->second.controller;
}

void ControllerLibrary::checkAll(const fs::path& contentRoot, ContentErrors& errors) {
    const fs::path folder = contentRoot / "animators";
    if (!fs::is_directory(folder)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the error list the same from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const Loaded loaded = read(path, fs::relative(path, contentRoot).generic_string());
        errors.insert(errors.end(), loaded.errors.begin(), loaded.errors.end());
    }
}

}  // namespace rc
