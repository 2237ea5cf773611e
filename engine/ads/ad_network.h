#pragma once
// The simulated advertising network of one world: its worker thread and clock, the queue
// of actions handed to the frame thread, the mode of the run and the ad units it serves.
// It is a world system whose turn comes first at the start of each frame: the clock moves
// to the engine's real time, the worker runs every report due by then, and the actions
// the handlers handed over run on the frame thread, all before the frame's updates.
// The network of the world made last is the current one; the SDK's functions use it.

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/ads/ad_network_mode.h"
#include "engine/ads/ad_unit_config.h"
#include "engine/ads/ad_worker.h"
#include "engine/ads/main_thread_queue.h"
#include "engine/world_system.h"
#include "platform/ads.h"

namespace rc {

class World;

class AdNetwork : public WorldSystem {
public:
    /// A network in mode `Fill` whose clock starts at `world`'s real time; the caller adds
    /// it to `world`. It must not outlive the thread that steps `world`, and may outlive
    /// `world` itself (the world's teardown still destroys adverts).
    explicit AdNetwork(World& world);
    /// Joins the worker; reports not yet run and actions not yet handed over are dropped.
    ~AdNetwork() override;
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    /// The current network, or nullptr when no world with one runs.
    static AdNetwork* current();

    void beginFrame() override;

    AdWorker& worker() { return worker_; }
    MainThreadQueue& dispatcher() { return dispatcher_; }
    /// Whether the caller is the thread that steps the world.
    bool onFrameThread() const { return std::this_thread::get_id() == frameThread_.load(); }

    AdNetworkMode mode() const { return mode_.load(); }
    void setMode(AdNetworkMode mode) { mode_ = mode; }
    /// The ad units served, read at the first call after creation or `useUnitFile`; a table
    /// that cannot be read is logged and serves no unit.
    AdUnitConfig units();
    void useUnitFile(std::filesystem::path file);

    /// What the start-up reports: the simulated adapter, ready when units can be served.
    ads::InitializationStatus startUpStatus();

private:
    World& world_;
    MainThreadQueue dispatcher_;
    std::atomic<std::thread::id> frameThread_;
    std::atomic<AdNetworkMode> mode_{AdNetworkMode::Fill};
    std::mutex unitsMutex_;
    std::filesystem::path unitFile_ = AdUnitConfig::defaultFile();
    std::optional<AdUnitConfig> units_;
    AdNetwork* previous_ = nullptr;
    /// Last, so that the thread stops before anything it might use goes.
    AdWorker worker_;
};

}  // namespace rc
