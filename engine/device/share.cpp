#include "platform/device/share.h"

#include <string>

#include "engine/device/device_control.h"
#include "platform/engine/log.h"

namespace rc {
namespace {

constexpr double noticeSeconds = 2.5;

}  // namespace

void Share::shareText(std::string_view text, std::string_view subject,
                      std::string_view chooserTitle) {
    DeviceControl::recordShare(
        {std::string(text), std::string(subject), std::string(chooserTitle)});
    if (!DeviceControl::windowed()) {
        log::info("headless: would share \"" + std::string(text) + "\"");
        return;
    }
    // A desktop has no share sheet; the clipboard is the nearest thing the player can
    // paste anywhere, and the notice tells them it happened.
    if (DeviceControl::writeClipboard(std::string(text))) {
        DeviceControl::showShareNotice("Copied to the clipboard", noticeSeconds);
        return;
    }
    log::warning("could not put the shared text on the clipboard");
}

}  // namespace rc
