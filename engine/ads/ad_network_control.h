#pragma once
// How the app and tests set up the running world's simulated advertising network. Every
// world made with EngineSystems has a fresh network: mode `Fill`, nothing pending, the ad
// units of content/config/ads.json.

#include <filesystem>

#include "engine/ads/ad_network_mode.h"

namespace rc::AdNetworkControl {

/// Whether a world with a network runs.
bool running();
/// How the running network answers from the next request on. Without a network the call
/// is logged and does nothing.
void setMode(AdNetworkMode mode);
/// The running network's mode; `Fill` without one.
AdNetworkMode mode();
/// Serves the ad units of `file` from the next request on.
void useUnitFile(std::filesystem::path file);

}  // namespace rc::AdNetworkControl
