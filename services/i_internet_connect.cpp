/*
 * Asks the device once, in `awake`, how it reaches a network, and keeps the answer in two forms:
 * words on the component and a class-wide flag that can be read without holding a connector. A
 * connection gained or lost later changes neither; the flag stays until another connector awakes.
 */
#include "services/i_internet_connect.h"

#include "platform/device.h"

namespace rc {
namespace {

const bool registered =
    registerClass<I_InternetConnect>("I_InternetConnect", [](ClassBuilder<I_InternetConnect>& c) {
        RC_FIELDS(c, m_ReachabilityText);
        RC_CLASS_FIELDS(c, isInternetAvailable);
        // Puts the class-wide state back to its starting values; statics belong to no object, so
        // destroying a connector does not clear them.
        c.statics([] {
            I_InternetConnect::isInternetAvailable = false;
            I_InternetConnect::instance.reset();
        });
        c.inspectable();
    });

}  // namespace

bool I_InternetConnect::isInternetAvailable = false;
Ref<I_InternetConnect> I_InternetConnect::instance;

void I_InternetConnect::awake() {
    switch (Network::reachability()) {
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            m_ReachabilityText = "Reachable via carrier data network.";
            isInternetAvailable = true;
            return;
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            m_ReachabilityText = "Reachable via Local Area Network.";
            isInternetAvailable = true;
            return;
        case NetworkReachability::NotReachable:
            m_ReachabilityText = "Not Reachable.";
            isInternetAvailable = false;
            return;
    }
}

}  // namespace rc
