/*
 * Tells whether the machine has a network by looking for an interface that is up, is not loopback
 * and has an IPv4 or IPv6 address. No traffic is sent, so a connected interface without internet
 * access still counts as reachable.
 */
#include "platform/device/network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <optional>

#include "engine/device/device_control.h"

namespace rc {
namespace {

bool isUsable(const ifaddrs& entry) {
    // getifaddrs may list an interface without an address, which must not be dereferenced.
    if (!entry.ifa_addr) return false;
    const int family = entry.ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) return false;
    return (entry.ifa_flags & IFF_UP) && !(entry.ifa_flags & IFF_LOOPBACK);
}

NetworkReachability measure() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool found = false;
    for (const ifaddrs* entry = list; entry && !found; entry = entry->ifa_next)
        found = isUsable(*entry);
    freeifaddrs(list);
    return found ? NetworkReachability::ReachableViaLocalAreaNetwork
                 : NetworkReachability::NotReachable;
}

}  // namespace

NetworkReachability Network::reachability() {
    // Checked on every call and before the measurement, so an override is never cached and can be
    // lifted again.
    if (const auto forced = DeviceControl::reachabilityOverride()) return *forced;
    // The game reads this once per object and expects the same answer all run long.
    static const NetworkReachability measured = measure();
    return measured;
}

}  // namespace rc
