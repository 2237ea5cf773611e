#pragma once
// Pictures of chosen frames (--screenshot N:FILE) and of the moment F12 was pressed.

#include <filesystem>
#include <vector>

#include "app/options.h"

namespace rc {
class Renderer;
}

namespace rc::app {

class Screenshots {
public:
    /// `renderer` draws the pictures; without one, each request fails with a message.
    Screenshots(std::vector<ScreenshotRequest> requests, Renderer* renderer);

    /// Writes the pictures due at `frame` (just drawn); false when one could not be written.
    bool afterFrame(long frame);
    /// Writes a picture of the last drawn frame into `folder`, named after the time.
    void captureInto(const std::filesystem::path& folder);
    /// Whether a request names `frame`.
    bool dueAt(long frame) const;
    /// Whether a request names a frame later than `frame`.
    bool pendingAfter(long frame) const;

private:
    bool write(const std::filesystem::path& file);

    std::vector<ScreenshotRequest> requests_;
    Renderer* renderer_;
};

}  // namespace rc::app
