#pragma once
// A seeded random player: the scenes it plays and the input it gives them, written as a
// replay so that any run it breaks can be played again.

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/replay/replay_file.h"

namespace rc::monkey {

struct Scene {
    std::string name;               ///< The test's name for it.
    std::string argument;           ///< What --scene takes: a listed name or a file's path.
    std::vector<std::string> taps;  ///< Names of its objects and its templates' objects.
};

/// Names the scene in test output.
void PrintTo(const Scene& scene, std::ostream* out);

/// Every scene that has a file: those of the scene list, then content/demo/*.json.
std::vector<Scene> scenesOf(const std::filesystem::path& contentRoot);

/// `frames` frames of pointer presses, moves and releases at random places (a finger now and
/// then), taps on `taps`, back, Space, focus lost and gained and clock jumps, for `seed`.
std::vector<ReplayEvent> play(std::uint64_t seed, long frames,
                              const std::vector<std::string>& taps);

}  // namespace rc::monkey
