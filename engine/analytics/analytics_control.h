#pragma once
// Where the analytics events go, and what was sent (for tests and replays).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics.h"

namespace rc::AnalyticsControl {

struct SentEvent {
    std::string name;
    AnalyticsParameters parameters;
    long frame = 0;  ///< The world's frame when it was sent (0 without a world).
};

/// Appends every later event as one JSON line to `file` (usually analytics.jsonl in the
/// data folder); nullopt keeps them in memory only. A file that cannot be written is
/// logged once and the events stay in memory.
void writeTo(std::optional<std::filesystem::path> file);
/// The analytics file of the data folder `dataDir`.
std::filesystem::path fileIn(const std::filesystem::path& dataDir);

/// Every event sent since the last reset, in order.
const std::vector<SentEvent>& sent();
/// Whether `Analytics::startService` ran since the last reset.
bool serviceStarted();
/// Forgets the sent events and the service start, waits for pending dependency checks and
/// stops writing to a file.
void reset();

}  // namespace rc::AnalyticsControl
