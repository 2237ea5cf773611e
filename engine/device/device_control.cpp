/*
 * Holds the state of the device services in one process-wide object that the setters, recorders
 * and queries share. The services write requests and records into it, the app or a test reads them
 * back, and reset returns it all to the defaults. Nothing here locks, so calls must not overlap
 * between threads.
 */
#include "engine/device/device_control.h"

#include "engine/world.h"

namespace rc {
namespace {

struct DeviceState {
    bool windowed = false;
    DeviceControl::ClipboardWriter clipboard;
    bool quit = false;
    std::vector<std::string> urls;
    std::vector<DeviceControl::SharedText> shares;
    std::optional<NetworkReachability> reachability;
    DisplayMetrics metrics;
    std::string notice;
    // Lies before any clock reading of zero or more, so no notice shows at the start.
    double noticeUntil = -1;
};

// Built on first use, so it is ready whatever the order of static initialisation.
DeviceState& state() {
    static DeviceState s;
    return s;
}

double realtimeNow() {
    const World* world = World::currentOrNull();
    return world ? world->clock().realtime : 0.0;
}

}  // namespace

// Replaces the writer as well: leaving out the clipboard argument drops an earlier one.
void DeviceControl::setWindowed(bool windowed, ClipboardWriter clipboard) {
    state().windowed = windowed;
    state().clipboard = std::move(clipboard);
}

bool DeviceControl::windowed() {
    return state().windowed;
}
bool DeviceControl::quitRequested() {
    return state().quit;
}
const std::vector<std::string>& DeviceControl::openedUrls() {
    return state().urls;
}
const std::vector<DeviceControl::SharedText>& DeviceControl::sharedTexts() {
    return state().shares;
}

void DeviceControl::setReachability(std::optional<NetworkReachability> reachability) {
    state().reachability = reachability;
}

void DeviceControl::setDisplayMetrics(DisplayMetrics metrics) {
    state().metrics = metrics;
}

std::optional<std::string> DeviceControl::shareNotice() {
    // The end is exclusive: a notice shown at 10.0 for 2.5 seconds is gone at 12.5. The old text
    // stays stored but is no longer returned.
    if (realtimeNow() >= state().noticeUntil) return std::nullopt;
    return state().notice;
}

void DeviceControl::reset() {
    state() = DeviceState{};
}

void DeviceControl::requestQuit() {
    state().quit = true;
}
void DeviceControl::recordUrl(std::string url) {
    state().urls.push_back(std::move(url));
}
void DeviceControl::recordShare(SharedText shared) {
    state().shares.push_back(std::move(shared));
}

void DeviceControl::showShareNotice(std::string text, double seconds) {
    state().notice = std::move(text);
    state().noticeUntil = realtimeNow() + seconds;
}

bool DeviceControl::writeClipboard(const std::string& text) {
    // An empty std::function would throw when called, so a missing writer reports failure instead.
    return state().clipboard && state().clipboard(text);
}

std::optional<NetworkReachability> DeviceControl::reachabilityOverride() {
    return state().reachability;
}

DisplayMetrics DeviceControl::displayMetrics() {
    return state().metrics;
}

}  // namespace rc
