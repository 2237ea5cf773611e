#include "engine/content_dir.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace rc {
namespace {

namespace fs = std::filesystem;

constexpr const char* InstalledContent = "share/ricochet/content";

fs::path executableFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return {};
    fs::path folder(base);
    SDL_free(base);
    return folder;
}

bool holdsContent(const fs::path& folder) {
    std::error_code error;
    return fs::is_regular_file(folder / "scenes.json", error);
}

}  // namespace

std::string ContentDirSearch::error() const {
    std::string text = "no game content (a folder with scenes.json) in";
    for (std::size_t i = 0; i < tried.size(); ++i)
        text += (i == 0 ? " " : ", ") + tried[i].string();
    if (tried.empty()) text += " any place";
    return text + "; reinstall the game or set RICOCHET_CONTENT_DIR to its content folder";
}

ContentDirPlaces contentDirPlaces() {
    ContentDirPlaces places;
    // A build-tree executable finds the source tree's content the same way: the build
    // links <build>/share/ricochet/content to it.
    if (const fs::path folder = executableFolder(); !folder.empty())
        places.besideExecutable = (folder / ".." / InstalledContent).lexically_normal();
    places.installPrefix = RC_INSTALL_CONTENT_DIR;
    const char* variable = std::getenv("RICOCHET_CONTENT_DIR");
    if (variable != nullptr) places.environment = variable;
    return places;
}

ContentDirSearch findContentDir(const ContentDirPlaces& places) {
    ContentDirSearch search;
    for (const fs::path* place :
         {&places.besideExecutable, &places.installPrefix, &places.environment}) {
        if (place->empty()) continue;
        if (std::find(search.tried.begin(), search.tried.end(), *place) != search.tried.end())
            continue;
        search.tried.push_back(*place);
        if (!holdsContent(*place)) continue;
        search.found = *place;
        return search;
    }
    return search;
}

const ContentDirSearch& contentDirSearch() {
    static const ContentDirSearch search = findContentDir(contentDirPlaces());
    return search;
}

const fs::path& contentDir() {
    const ContentDirSearch& search = contentDirSearch();
    if (!search.found) throw std::runtime_error(search.error());
    return *search.found;
}

}  // namespace rc
