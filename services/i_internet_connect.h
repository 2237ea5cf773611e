#pragma once
// Measures once, when created, whether the device can reach a network, for the house ads.

#include <string>

#include "platform/engine.h"

namespace rc {

class I_InternetConnect : public Behaviour {
public:
    /// The device could reach a network when the last connector was created.
    static bool isInternetAvailable;
    /// Never set.
    static Ref<I_InternetConnect> instance;
    /// The measured reachability, in words.
    std::string m_ReachabilityText = "Null";

    void awake() override;
};

}  // namespace rc
