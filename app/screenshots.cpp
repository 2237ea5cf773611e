/*
 * Writes PNG files of the last drawn frame, for --screenshot requests and for F12. The headless
 * loop asks dueAt about the coming frame to decide whether to paint it, then hands the finished
 * frame to afterFrame. Both kinds of picture end in write, which reports a failure on stderr.
 */
#include "app/screenshots.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/render/renderer.h"

namespace rc::app {

Screenshots::Screenshots(std::vector<ScreenshotRequest> requests, Renderer* renderer)
    : requests_(std::move(requests)), renderer_(renderer) {}

bool Screenshots::afterFrame(long frame) {
    bool ok = true;
    // write stands before ok, so an earlier failure does not skip the other pictures of the same
    // frame.
    for (const auto& r : requests_)
        if (r.frame == frame) ok = write(r.file) && ok;
    return ok;
}

void Screenshots::captureInto(const std::filesystem::path& folder) {
    char name[64];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(name, sizeof name, "screenshot-%Y%m%d-%H%M%S.png", &local);
    write(folder / name);
}

bool Screenshots::dueAt(long frame) const {
    return std::any_of(requests_.begin(), requests_.end(),
                       [frame](const ScreenshotRequest& r) { return r.frame == frame; });
}

bool Screenshots::pendingAfter(long frame) const {
    return std::any_of(requests_.begin(), requests_.end(),
                       [frame](const ScreenshotRequest& r) { return r.frame > frame; });
}

bool Screenshots::write(const std::filesystem::path& file) {
    if (renderer_ && renderer_->writePng(file.string())) return true;
    std::fprintf(stderr, "%s: the screenshot could not be written\n", file.string().c_str());
    return false;
}

}  // namespace rc::app
