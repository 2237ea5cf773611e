/*
 * Passes the game's application requests on to DeviceControl, which keeps the quit flag and the
 * opened addresses. An address is checked first, then recorded, and launched only when there is a
 * window.
 */
#include "platform/device/application.h"

#include <string>

#include "engine/device/device_control.h"
#include "engine/device/url_check.h"
#include "engine/device/url_launcher.h"
#include "engine/world.h"
#include "platform/engine/log.h"

namespace rc {

bool Application::isFocused() {
    // Without a current world the application counts as focused.
    const World* world = World::currentOrNull();
    return !world || world->focused();
}

void Application::quit() {
    DeviceControl::requestQuit();
}

bool Application::openURL(std::string_view url) {
    const std::string address(url);
    if (const auto refusal = urlRefusal(address)) {
        // The address may be a megabyte of a broken config: its start says enough.
        const std::string shown = address.size() > 200 ? address.substr(0, 200) + "…" : address;
        log::warning("refused to open \"" + shown + "\": " + *refusal);
        return false;
    }
    // Recorded before the window check, so openedUrls lists accepted addresses in both modes.
    DeviceControl::recordUrl(address);
    if (!DeviceControl::windowed()) {
        log::info("headless: would open " + address);
        return true;
    }
    launchUrl(address);
    return true;
}

}  // namespace rc
