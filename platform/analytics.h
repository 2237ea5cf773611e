#pragma once
// App analytics: the game's custom events, and the start of the analytics service.
//
// A custom event is a name and named integer parameters. Sending is fire and forget:
// it never blocks on the network and a failure to record is never reported.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace rc {

/// Named integer parameters of a custom event, kept in name order.
using AnalyticsParameters = std::map<std::string, int, std::less<>>;

/// The outcome of the analytics service's dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

namespace Analytics {

/// Records the custom event `name` with `parameters`. An empty name is refused with a
/// log line. Returns at once.
void customEvent(std::string_view name, const AnalyticsParameters& parameters = {});

/// Checks, and where possible repairs, what the analytics service depends on, then calls
/// `done` with the result on a worker thread (never on the frame thread): `done` must
/// not touch game state.
void checkAndFixDependencies(std::function<void(DependencyStatus)> done);

/// Starts the analytics service; a second call does nothing. Callable from any thread.
void startService();

/// The name of `status` as the service reports it ("Available", "UnavailableMissing" …).
const char* toString(DependencyStatus status);

}  // namespace Analytics
}  // namespace rc
