/*
 * Opens the replay file with a header line, then appends and flushes one formatted line for each
 * event it is given.
 */
#include "engine/replay/replay_recorder.h"

namespace rc {

ReplayRecorder::ReplayRecorder(const std::filesystem::path& file) : out_(file, std::ios::trunc) {
    out_ << "# ricochet replay: <frame> <event> …\n";
    out_.flush();
}

void ReplayRecorder::record(const ReplayEvent& event) {
    out_ << formatReplayLine(event) << '\n';
    out_.flush();
}

}  // namespace rc
