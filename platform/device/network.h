#pragma once
// Whether the device can reach a network.

namespace rc {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

namespace Network {
/// The device's reachability, measured on the first call of the run and then kept:
/// later changes of connectivity are not seen. On a desktop a network interface that is
/// up and is not the loopback counts as a local area network; there is no carrier data.
NetworkReachability reachability();
}  // namespace Network

}  // namespace rc
