#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/analytics/analytics_control.h"
#include "engine/world.h"
#include "platform/engine/log.h"

namespace rc {
namespace {

struct AnalyticsState {
    std::vector<AnalyticsControl::SentEvent> sent;
    std::optional<std::filesystem::path> file;
    std::ofstream out;
    bool failed = false;
};

AnalyticsState& state() {
    static AnalyticsState s;
    return s;
}

std::atomic<bool>& started() {
    static std::atomic<bool> flag{false};
    return flag;
}

// Dependency checks run on worker threads; they are joined before a reset and at exit.
struct Workers {
    std::mutex mutex;
    std::vector<std::jthread> threads;

    void joinAll() {
        std::vector<std::jthread> done;
        {
            std::lock_guard lock(mutex);
            done.swap(threads);
        }
        done.clear();
    }
};

Workers& workers() {
    static Workers w;
    return w;
}

std::string jsonLine(const AnalyticsControl::SentEvent& event) {
    nlohmann::ordered_json line;
    line["event"] = event.name;
    line["parameters"] = nlohmann::ordered_json::object();
    for (const auto& [name, value] : event.parameters) line["parameters"][name] = value;
    line["frame"] = event.frame;
    return line.dump();
}

// Opening a FIFO to write waits for a reader that never comes, and a device would take the
// lines somewhere no one looks: only a regular file, or none yet, is written.
bool writable(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(file, error);
    return !std::filesystem::exists(status) || std::filesystem::is_regular_file(status);
}

void append(const AnalyticsControl::SentEvent& event) {
    auto& s = state();
    if (!s.file || s.failed) return;
    if (!s.out.is_open() && writable(*s.file)) s.out.open(*s.file, std::ios::app);
    s.out << jsonLine(event) << '\n';
    s.out.flush();
    if (s.out) return;
    // Analytics never stands in the game's way: say it once and keep the events in memory.
    s.failed = true;
    log::warning("analytics: cannot write " + s.file->string() + "; events are kept in memory");
}

}  // namespace

void Analytics::customEvent(std::string_view name, const AnalyticsParameters& parameters) {
    if (name.empty()) {
        log::warning("analytics: an event without a name is not recorded");
        return;
    }
    const World* world = World::currentOrNull();
    AnalyticsControl::SentEvent event{std::string(name), parameters,
                                      world ? world->clock().frame : 0};
    append(event);
    state().sent.push_back(std::move(event));
}

void Analytics::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    if (!done) return;
    // The engine's analytics needs nothing beyond itself, so the check always succeeds;
    // it still answers on a worker thread, as callers must be ready for.
    std::lock_guard lock(workers().mutex);
    workers().threads.emplace_back([done = std::move(done)] { done(DependencyStatus::Available); });
}

void Analytics::startService() {
    if (started().exchange(true)) return;
    log::info("analytics service started");
}

const char* Analytics::toString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

void AnalyticsControl::writeTo(std::optional<std::filesystem::path> file) {
    auto& s = state();
    s.out.close();
    s.out.clear();
    s.file = std::move(file);
    s.failed = false;
}

std::filesystem::path AnalyticsControl::fileIn(const std::filesystem::path& dataDir) {
    return dataDir / "analytics.jsonl";
}

const std::vector<AnalyticsControl::SentEvent>& AnalyticsControl::sent() {
    return state().sent;
}

bool AnalyticsControl::serviceStarted() {
    return started();
}

void AnalyticsControl::reset() {
    workers().joinAll();
    writeTo(std::nullopt);
    state().sent.clear();
    started() = false;
}

}  // namespace rc
