/*
 * Fills a temporary folder with links to the content folder's entries, but makes scenes/ a real
 * folder so that single scenes can be left out.
 */
#include "tests/kit/content_without.h"

#include <algorithm>

namespace rc::test {

namespace fs = std::filesystem;

ContentWithout::ContentWithout(std::initializer_list<std::string_view> scenes) {
    const fs::path content = RC_CONTENT_DIR;
    for (const fs::directory_entry& entry : fs::directory_iterator(content))
        if (entry.path().filename() != "scenes")
            fs::create_symlink(entry.path(), path() / entry.path().filename());
    fs::create_directory(path() / "scenes");
    for (const fs::directory_entry& entry : fs::directory_iterator(content / "scenes")) {
        // The stem drops the extension, so "a.json" is left out by the name "a".
        const std::string stem = entry.path().stem().string();
        if (std::find(scenes.begin(), scenes.end(), stem) == scenes.end())
            fs::create_symlink(entry.path(), path() / "scenes" / entry.path().filename());
    }
}

}  // namespace rc::test
