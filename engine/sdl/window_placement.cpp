/*
 * Decides the size and place of the game window and keeps them between runs. Settings read from
 * JSON, or a size given as text, become a WindowPlacement only when both sides are in range.
 * placeOnDesktop() then keeps a saved placement that still fits the desktop, drops only its
 * position when it would stick out, and otherwise falls back to fitToDesktop(). Invalid input
 * gives an empty result, not an exception.
 */
#include "engine/sdl/window_placement.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/content_files.h"
#include "platform/engine/log.h"

namespace rc {

namespace {

// Limits in desktop units for each side of a size that is read in; the lower one is also the floor
// for fitted widths.
constexpr int smallestSide = 320;
constexpr int largestSide = 7680;
// Room for the title bar and borders, which the desktop adds around the window.
constexpr int frameHeight = 40;
constexpr int frameWidth = 8;

bool sideInRange(int side) {
    return side >= smallestSide && side <= largestSide;
}

// The whole text must be a number: "12a", "" and " 12" fail, as does a value too large for int. A
// minus sign passes here and is caught by the range check.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool fits(const WindowPlacement& p, const DesktopArea& area) {
    // The frame counts as well: on a desktop 1920 wide, a window 1920 wide needs 1928 and does not
    // fit.
    return p.width + frameWidth <= area.width && p.height + frameHeight <= area.height;
}

bool onDesktop(const WindowPlacement& p, const DesktopArea& area) {
    if (!p.x || !p.y) return false;
    // Measured from the area's own corner, which need not be 0,0. In an area from 0 to 1920, a
    // window 1280 wide at x = 700 ends at 1980 and fails.
    return *p.x >= area.x && *p.y >= area.y && *p.x + p.width <= area.x + area.width &&
           *p.y + p.height <= area.y + area.height;
}

std::optional<WindowPlacement> placementOf(const nlohmann::json& json) {
    // Text that failed to parse arrives as a discarded value, which is not an object, so it ends
    // here too.
    if (!json.is_object()) return std::nullopt;
    const auto width = json.find("width"), height = json.find("height");
    if (width == json.end() || height == json.end() || !width->is_number_integer() ||
        !height->is_number_integer())
        return std::nullopt;
    WindowPlacement p;
    p.width = width->get<int>();
    p.height = height->get<int>();
    if (!sideInRange(p.width) || !sideInRange(p.height)) return std::nullopt;
    const auto x = json.find("x"), y = json.find("y");
    // The position counts only as a pair; with one coordinate missing or not a whole number, the
    // size is still used without a place.
    if (x != json.end() && y != json.end() && x->is_number_integer() && y->is_number_integer()) {
        p.x = x->get<int>();
        p.y = y->get<int>();
    }
    const auto fullscreen = json.find("fullscreen");
    if (fullscreen != json.end() && fullscreen->is_boolean())
        p.fullscreen = fullscreen->get<bool>();
    return p;
}

}  // namespace

WindowPlacement fitToDesktop(const DesktopArea& area) {
    // A desktop of 1920 by 1040 leaves 1912 by 1000. That holds 119 units across and 111 down, so
    // the smaller count gives 1776 by 999. A portrait desktop of 1080 by 1920 gives 1072 by 1880.
    const int roomWidth = std::max(area.width - frameWidth, smallestSide);
    const int roomHeight = std::max(area.height - frameHeight, smallestSide * 9 / 16);
    // A 16:9 window on a portrait desktop would be a strip with unreadable text; a window
    // of the desktop's own shape lets the interface's tall layout use the height.
    if (roomHeight > roomWidth) {
        WindowPlacement p;
        p.width = roomWidth;
        p.height = roomHeight;
        return p;
    }
    // Whole multiples of 16 by 9, so the reference screen fills the window without bars.
    const int units = std::max(std::min(roomWidth / 16, roomHeight / 9), smallestSide / 16);
    WindowPlacement p;
    // The count is at least 20, so the window is never smaller than 320 by 180, even where the
    // desktop has less room.
    p.width = units * 16;
    p.height = units * 9;
    return p;
}

WindowPlacement placeOnDesktop(const std::optional<WindowPlacement>& saved,
                               const DesktopArea& area) {
    if (!saved || !fits(*saved, area)) {
        WindowPlacement fitted = fitToDesktop(area);
        // The saved size is given up, for example after a move to a smaller screen, but the choice
        // of fullscreen is kept.
        if (saved) fitted.fullscreen = saved->fullscreen;
        return fitted;
    }
    WindowPlacement p = *saved;
    // Without a place the window is centred when it opens.
    if (!onDesktop(p, area)) p.x = p.y = std::nullopt;
    return p;
}

// Takes text such as "1280x720", split at the first lower-case x. In "1280x720x2" the second part
// is "720x2", which is not a number, so the whole text is refused.
std::optional<WindowPlacement> parseWindowSize(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = wholeNumber(text.substr(0, cross));
    const auto height = wholeNumber(text.substr(cross + 1));
    if (!width || !height || !sideInRange(*width) || !sideInRange(*height)) return std::nullopt;
    WindowPlacement p;
    p.width = *width;
    p.height = *height;
    return p;
}

std::filesystem::path windowSettingsFile(const std::filesystem::path& dataDir) {
    return dataDir / "window.json";
}

std::optional<WindowPlacement> readWindowSettings(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file is normal on a first run and is not logged, unlike one that cannot be used.
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    const auto text = readText(file);
    const auto placement =
        text ? placementOf(nlohmann::json::parse(*text, nullptr, false)) : std::nullopt;
    if (!placement)
        log::error(file.string() + ": no valid window size and place; the window fits the desktop");
    return placement;
}

void writeWindowSettings(const std::filesystem::path& file, const WindowPlacement& placement) {
    nlohmann::json json{{"width", placement.width},
                        {"height", placement.height},
                        {"fullscreen", placement.fullscreen}};
    // Left out together when unset, which placementOf() reads back as no place.
    if (placement.x && placement.y) {
        json["x"] = *placement.x;
        json["y"] = *placement.y;
    }
    // Written beside and renamed over, so a crash mid-write keeps the last good settings.
    const auto partial = std::filesystem::path(file).concat(".partial");
    {
        // The inner block closes the stream, writing out what it still buffers, before the rename
        // below.
        std::ofstream out(partial, std::ios::trunc);
        out << json.dump(2) << '\n';
        if (!out) {
            log::error(partial.string() + ": cannot be written; the window's place is not kept");
            // Returns before the rename, so the existing settings file is untouched.
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) log::error(file.string() + ": cannot be written: " + error.message());
}

}  // namespace rc
