// The ricochet executable: the game in a window, or headless at a fixed step for
// replays, recordings, screenshots and state dumps (docs/architecture.md).

#include <cstdio>

#include "app/options.h"
#include "app/session.h"
#include "engine/ads/ad_unit_config.h"
#include "engine/content_dir.h"
#include "engine/content_library.h"
#include "engine/device/link_config.h"

namespace {

// Both config readers add to the list that the scene check started, and printing waits until all
// three have run, so one run reports every problem found. Only this list decides the exit code.
int checkContent(rc::ContentLibrary& content) {
    auto errors = content.checkAll();
    const auto links = content.root() / "config/links.json";
    rc::LinkConfig::read(links, "config/links.json", errors);
    rc::AdUnitConfig::read(content.root() / "config/ads.json", "config/ads.json", errors);
    for (const auto& e : errors) std::printf("%s\n", e.text().c_str());
    if (errors.empty())
        std::printf("content: %d scenes listed, no errors\n", content.scenes().size());
    return errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    rc::app::Options options;
    // The test is whether an exit code is present, not its value, so the 0 after --help stops the
    // program as well.
    if (const auto exit = rc::app::parseOptions(argc, argv, options)) return *exit;

    const rc::ContentDirSearch& found = rc::contentDirSearch();
    if (!found.found) {
        std::fprintf(stderr, "%s\n", found.error().c_str());
        return 1;
    }
    rc::ContentLibrary content(*found.found);
    // Returns before a Session exists, so a content check opens no window and no saved state.
    if (options.checkContent) return checkContent(content);
    rc::LinkConfig::useFile(content.root() / "config/links.json");
    rc::app::Session session(content, options);
    return session.run();
}
