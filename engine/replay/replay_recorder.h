#pragma once
// Writes the input of a live session as a replay file (replay_file.h), a line per event,
// flushed as it goes so that a crash keeps everything before it.

#include <filesystem>
#include <fstream>

#include "engine/replay/replay_file.h"

namespace rc {

class ReplayRecorder {
public:
    /// Creates (or replaces) `file`; check `ok` before use.
    explicit ReplayRecorder(const std::filesystem::path& file);

    bool ok() const { return static_cast<bool>(out_); }
    /// Appends `event`; frames must not go back (the loop hands them in order).
    void record(const ReplayEvent& event);

private:
    std::ofstream out_;
};

}  // namespace rc
