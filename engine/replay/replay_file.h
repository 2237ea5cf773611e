#pragma once
// Replay files: text, one input event a line, the frame number first.
//
//   # a comment; blank lines are skipped
//   12 down 640 360          pointer or finger (a fourth number) pressed, in screen
//   13 move 650 360 0        points of the 1280x720 reference
//   14 up 650 360
//   20 tap Play Button       the active object of that name, at its centre
//   30 key back              back | space | f11
//   40 focus lost            lost | gained
//   50 clock 90000           move the wall clock by seconds
//   400 wait                 nothing; a run played from the file lasts to this frame
//
// Frames count from 1, the first frame of the run, and never go back; events of one
// frame apply in file order before that frame's updates.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input_event.h"

namespace rc {

/// The last frame a replay may name: 46 hours at 60 frames a second.
inline constexpr long maxReplayFrame = 10'000'000;

struct ReplayEvent {
    long frame = 1;
    InputEvent input;
};

struct ReplayError {
    int line = 0;  ///< 1-based; 0 when the file itself could not be read.
    std::string message;
    /// "<label>:<line>: <message>".
    std::string text(std::string_view label) const;
};

struct ReplayScript {
    std::vector<ReplayEvent> events;
    /// The first line that could not be read; `events` is then empty.
    std::optional<ReplayError> error;
};

/// Reads replay text. Any line that cannot be read fails the whole script.
ReplayScript parseReplay(std::string_view text);
ReplayScript readReplayFile(const std::filesystem::path& file);

/// One line of the format (without the line break) that `parseReplay` reads back as `event`.
std::string formatReplayLine(const ReplayEvent& event);

}  // namespace rc
