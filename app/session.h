#pragma once
// One run of the game: the saved state, analytics, devices, the start scene, replay and
// recording, and the frame loop, headless or in a window; the state dump at the end.

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/options.h"
#include "app/preset.h"
#include "engine/engine_systems.h"
#include "engine/replay/replay_file.h"

namespace rc {
class ContentLibrary;
class ReplayRecorder;
class Window;
}  // namespace rc

namespace rc::app {

class Session {
public:
    Session(ContentLibrary& content, const Options& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Runs to the end and returns the exit code.
    int run();

private:
    bool prepare();
    bool readPresetFile();
    bool loadStartScene();
    bool openReplay();
    bool openWindow();
    WindowPlacement windowPlacement() const;
    void startSystems();
    void startAdNetwork();
    void hear(const ReplayEvent& event);
    int runHeadless();
    int runWindowed();
    long headlessFrames() const;
    bool finish();

    ContentLibrary& content_;
    const Options& options_;
    std::filesystem::path dataDir_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<EngineSystems> systems_;
    std::unique_ptr<ReplayRecorder> recorder_;
    std::vector<ReplayEvent> pendingReplay_;
    long lastReplayFrame_ = 0;
    std::vector<PresetValue> preset_;
};

}  // namespace rc::app
