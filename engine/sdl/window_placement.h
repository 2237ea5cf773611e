#pragma once
// Where the game's window opens: the largest 16:9 window that fits the usable desktop (on
// a portrait desktop, all of its usable area), or
// the size and place it had when the player last closed it (window.json in the data
// folder), or a size asked for on the command line.

#include <filesystem>
#include <optional>
#include <string_view>

namespace rc {

struct WindowPlacement {
    int width = 1280;
    int height = 720;
    /// Top-left corner on the desktop; unset centres the window.
    std::optional<int> x;
    std::optional<int> y;
    bool fullscreen = false;

    bool operator==(const WindowPlacement&) const = default;
};

/// The usable desktop (without task bars) in desktop coordinates.
struct DesktopArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The largest 16:9 window whose frame fits `area`, centred in it; when `area` is taller
/// than wide, a window as large as it leaves room for.
WindowPlacement fitToDesktop(const DesktopArea& area);

/// `saved` where it still fits `area` (a window that would open off the desktop is
/// centred, one larger than the desktop is fitted to it), else the fitted window.
WindowPlacement placeOnDesktop(const std::optional<WindowPlacement>& saved,
                               const DesktopArea& area);

/// "WIDTHxHEIGHT" with each side from 320 to 7680; nullopt for anything else.
std::optional<WindowPlacement> parseWindowSize(std::string_view text);

/// The window settings file in the data folder `dataDir`.
std::filesystem::path windowSettingsFile(const std::filesystem::path& dataDir);
/// The placement saved in `file`; nullopt when there is none. A file that cannot be read
/// or holds no valid placement is logged and ignored.
std::optional<WindowPlacement> readWindowSettings(const std::filesystem::path& file);
/// Saves `placement` into `file`; a failure is logged.
void writeWindowSettings(const std::filesystem::path& file, const WindowPlacement& placement);

}  // namespace rc
