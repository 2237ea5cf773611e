#pragma once
// How the app and tests set up and observe the device services: whether a window
// exists, what was opened and shared, the quit request, the display's metrics and the
// on-screen notice that a share went to the clipboard.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/display.h"
#include "platform/device/network.h"

namespace rc::DeviceControl {

struct SharedText {
    std::string text;
    std::string subject;
    std::string chooserTitle;
};

/// Writes a text to the system clipboard; false when it could not.
using ClipboardWriter = std::function<bool(const std::string& text)>;

/// With a window, accepted addresses are opened and shares go to `clipboard`; without
/// one (the default) both are only logged and recorded.
void setWindowed(bool windowed, ClipboardWriter clipboard = {});
bool windowed();

/// Whether `Application::quit` was called since the last reset.
bool quitRequested();

/// Accepted addresses, in call order (opened or, headless, only recorded).
const std::vector<std::string>& openedUrls();
/// Shared texts, in call order.
const std::vector<SharedText>& sharedTexts();

/// Replaces the measured reachability (tests); nullopt measures again on the next ask.
void setReachability(std::optional<NetworkReachability> reachability);
void setDisplayMetrics(DisplayMetrics metrics);

/// The notice that a shared text is on the clipboard, while it is shown: for `seconds`
/// of real time after the share, measured on the current world's real-time clock.
std::optional<std::string> shareNotice();

/// Forgets the quit request, the recorded addresses and shares, the notice, the
/// reachability and metrics; headless again.
void reset();

// For the device services' own implementation.
void requestQuit();
void recordUrl(std::string url);
void recordShare(SharedText shared);
void showShareNotice(std::string text, double seconds);
bool writeClipboard(const std::string& text);
std::optional<NetworkReachability> reachabilityOverride();
DisplayMetrics displayMetrics();

}  // namespace rc::DeviceControl
