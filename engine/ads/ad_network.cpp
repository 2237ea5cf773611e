/*
 * Puts the newest network in a shared atomic pointer and drives it from the world's frames. A
 * frame first lets the worker catch up with the clock, then empties the queue of handed-over
 * actions.
 */
#include "engine/ads/ad_network.h"

#include "engine/world.h"
#include "platform/engine/log.h"

namespace rc {
namespace {

constexpr const char* adapterName = "SimulatedRewardedAdapter";

std::atomic<AdNetwork*>& currentNetwork() {
    static std::atomic<AdNetwork*> network{nullptr};
    return network;
}

}  // namespace

AdNetwork::AdNetwork(World& world)
    : world_(world),
      frameThread_(std::this_thread::get_id()),
      previous_(currentNetwork().exchange(this)),
      worker_(world.clock().realtime) {}

AdNetwork::~AdNetwork() {
    AdNetwork* self = this;
    currentNetwork().compare_exchange_strong(self, previous_);
}

AdNetwork* AdNetwork::current() {
    return currentNetwork().load();
}

void AdNetwork::beginFrame() {
    // Taken anew each frame, so a world may be built on one thread and stepped on another.
    frameThread_ = std::this_thread::get_id();
    // Returns only after the due reports have run, so actions they queue still run in this frame.
    worker_.advanceTo(world_.clock().realtime);
    dispatcher_.runQueued();
}

AdUnitConfig AdNetwork::units() {
    std::lock_guard lock(unitsMutex_);
    // A failed read is stored as an empty table, so its errors are logged once, not at every call.
    if (!units_) {
        ContentErrors errors;
        units_ = AdUnitConfig::read(unitFile_, unitFile_.string(), errors);
        for (const auto& e : errors) log::error("advertising network: " + e.text());
    }
    return *units_;
}

void AdNetwork::useUnitFile(std::filesystem::path file) {
    std::lock_guard lock(unitsMutex_);
    unitFile_ = std::move(file);
    units_.reset();
}

ads::InitializationStatus AdNetwork::startUpStatus() {
    const bool serving = !units().empty();
    ads::AdapterStatus adapter{
        adapterName, serving ? ads::AdapterState::Ready : ads::AdapterState::NotReady,
        serving ? std::string("simulated rewarded adverts, mode ") + adNetworkModeName(mode())
                : std::string("no ad units could be read")};
    return {{adapter}};
}

}  // namespace rc
