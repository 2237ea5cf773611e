// The SDK's start-up, its test unit and its hand-over to the frame thread, served by the
// current world's simulated network.

#include "engine/ads/ad_network.h"
#include "platform/ads.h"
#include "platform/engine/log.h"

namespace rc::ads {
namespace {

constexpr double startUpSeconds = 0.25;

}  // namespace

void MobileAds::initialize(std::function<void(const InitializationStatus&)> done) {
    AdNetwork* network = AdNetwork::current();
    if (!network) {
        log::error("MobileAds::initialize: no advertising network runs");
        return;
    }
    if (!done) return;
    // Every call hears the same report; the network has nothing to start but its thread,
    // which runs with the world.
    network->worker().post(startUpSeconds, [done = std::move(done),
                                            status = network->startUpStatus()] { done(status); });
}

std::string MobileAds::rewardedTestUnitId() {
    if (AdNetwork* network = AdNetwork::current()) return network->units().rewardedTestUnit();
    ContentErrors errors;
    const auto units = AdUnitConfig::read(AdUnitConfig::defaultFile(), "config/ads.json", errors);
    for (const auto& e : errors) log::error("advertising network: " + e.text());
    return units.rewardedTestUnit();
}

void MainThreadDispatcher::enqueue(std::function<void()> action) {
    if (AdNetwork* network = AdNetwork::current()) {
        network->dispatcher().enqueue(std::move(action));
        return;
    }
    log::error("MainThreadDispatcher::enqueue: no world runs; the action is dropped");
}

bool MainThreadDispatcher::onFrameThread() {
    const AdNetwork* network = AdNetwork::current();
    return network && network->onFrameThread();
}

}  // namespace rc::ads
