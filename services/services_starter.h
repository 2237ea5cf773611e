#pragma once
// Starts the app-analytics service once per app run, from the first scene that holds a
// starter; it lives across scene changes.

#include "platform/engine.h"

namespace rc {

class ServicesStarter : public Behaviour {
public:
    /// The starter of this run.
    static Ref<ServicesStarter> Instance;

    void awake() override;
    void start() override;

    /// Checks what the service depends on, then starts it; both finish on a worker thread.
    void StartServices();
};

}  // namespace rc
