/*
 * Forwards each call to whichever network is current at that moment, so callers hold no pointer to
 * it. Changes go through a lookup that logs the name of a call made without a network; the queries
 * read the pointer directly and stay silent.
 */
#include "engine/ads/ad_network_control.h"

#include "engine/ads/ad_network.h"
#include "platform/engine/log.h"

namespace rc::AdNetworkControl {
namespace {

AdNetwork* network(const char* call) {
    AdNetwork* running = AdNetwork::current();
    if (!running) log::error(std::string("AdNetworkControl::") + call + ": no network runs");
    return running;
}

}  // namespace

bool running() {
    return AdNetwork::current() != nullptr;
}

void setMode(AdNetworkMode mode) {
    if (AdNetwork* n = network("setMode")) n->setMode(mode);
}

AdNetworkMode mode() {
    const AdNetwork* n = AdNetwork::current();
    return n ? n->mode() : AdNetworkMode::Fill;
}

void useUnitFile(std::filesystem::path file) {
    if (AdNetwork* n = network("useUnitFile")) n->useUnitFile(std::move(file));
}

}  // namespace rc::AdNetworkControl
