/*
 * Translates between modes and their texts through one table, which parsing, naming and the list
 * for error messages all share. Reading the settings file turns each problem into a short reason,
 * which is logged once before the mode falls back to filling requests.
 */
#include "engine/ads/ad_network_mode.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/content/content_files.h"
#include "platform/engine/log.h"

namespace rc {
namespace {

// A new mode needs an entry here and a matching array size; without one it cannot be parsed and
// its name reads "fill".
constexpr std::array<std::pair<AdNetworkMode, const char*>, 5> modeNames{{
    {AdNetworkMode::Fill, "fill"},
    {AdNetworkMode::NoFill, "no-fill"},
    {AdNetworkMode::Fail, "fail"},
    {AdNetworkMode::Slow, "slow"},
    {AdNetworkMode::CloseEarly, "close-early"},
}};

// Why `json` names no mode, or the mode it names.
std::pair<std::optional<AdNetworkMode>, std::string> modeOf(const nlohmann::json& json) {
    if (json.is_discarded()) return {std::nullopt, "is not valid JSON"};
    // The order matters: the key is looked up only in an object, and its type is checked only once
    // it is known to exist.
    if (!json.is_object() || !json.contains("mode") || !json["mode"].is_string())
        return {std::nullopt, "needs a text \"mode\""};
    const auto text = json["mode"].get<std::string>();
    if (const auto mode = parseAdNetworkMode(text)) return {mode, ""};
    return {std::nullopt, "unknown mode \"" + text + "\" (" + adNetworkModeNames(", ") + ")"};
}

}  // namespace

std::optional<AdNetworkMode> parseAdNetworkMode(std::string_view text) {
    for (const auto& [mode, name] : modeNames)
        if (text == name) return mode;
    return std::nullopt;
}

const char* adNetworkModeName(AdNetworkMode mode) {
    for (const auto& [m, name] : modeNames)
        if (m == mode) return name;
    return "fill";
}

std::string adNetworkModeNames(std::string_view separator) {
    std::string names;
    for (const auto& [mode, name] : modeNames) {
        if (!names.empty()) names += separator;
        names += name;
    }
    return names;
}

std::filesystem::path adNetworkSettingsFile(const std::filesystem::path& dataDir) {
    return dataDir / "ads_network.json";
}

AdNetworkMode readAdNetworkSettings(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return AdNetworkMode::Fill;
    const auto text = readText(file);
    // The final false makes the parser return a discarded value instead of throwing, which modeOf
    // reports as invalid JSON.
    const auto [mode, problem] =
        text ? modeOf(nlohmann::json::parse(*text, nullptr, false))
             : std::pair<std::optional<AdNetworkMode>, std::string>{std::nullopt, "cannot be read"};
    if (mode) return *mode;
    log::error(file.string() + ": " + problem + "; the advertising network fills requests");
    return AdNetworkMode::Fill;
}

}  // namespace rc
