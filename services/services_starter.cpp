#include "services/services_starter.h"

#include <string>

#include "platform/analytics.h"
#include "platform/engine/log.h"

namespace rc {
namespace {

const bool registered =
    registerClass<ServicesStarter>("ServicesStarter", [](ClassBuilder<ServicesStarter>& c) {
        RC_OPERATIONS(c, StartServices);
        c.statics([] { ServicesStarter::Instance.reset(); });
    });

}  // namespace

Ref<ServicesStarter> ServicesStarter::Instance;

void ServicesStarter::awake() {
    if (Instance) {
        GameObject::destroy(&gameObject());
        return;
    }
    Instance = this;
    GameObject::dontDestroyOnLoad(&gameObject());
}

void ServicesStarter::start() {
    if (Instance.get() == this) StartServices();
}

// The continuation runs on the check's worker thread: it starts the service or logs, and
// touches nothing of the game.
void ServicesStarter::StartServices() {
    Analytics::checkAndFixDependencies([](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            Analytics::startService();
            return;
        }
        log::error(std::string("Could not resolve all analytics dependencies: ") +
                   Analytics::toString(status));
    });
}

}  // namespace rc
