#pragma once
// How the simulated advertising network answers, for a whole run: chosen by the
// executable's --ads option or the data folder's ads_network.json ({"mode": "no-fill"}).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rc {

enum class AdNetworkMode {
    Fill,        ///< "fill": a request loads after 0.6 s.
    NoFill,      ///< "no-fill": a request never reports; the caller's time-out ends it.
    Fail,        ///< "fail": a request fails to load after 0.5 s ("No fill.").
    Slow,        ///< "slow": a request loads after 8 s.
    CloseEarly,  ///< "close-early": loads as "fill"; the viewer closes the advert after 2 s.
};

/// The mode named `text` ("fill", "no-fill", "fail", "slow", "close-early"); nullopt for
/// anything else.
std::optional<AdNetworkMode> parseAdNetworkMode(std::string_view text);
const char* adNetworkModeName(AdNetworkMode mode);
/// The names of every mode, separated by `separator`, for help and error texts.
std::string adNetworkModeNames(std::string_view separator);

/// The network settings file of the data folder `dataDir`.
std::filesystem::path adNetworkSettingsFile(const std::filesystem::path& dataDir);
/// The mode that the settings file `file` asks for. A missing file is `Fill`; a file that
/// cannot be read, is not a JSON object with a text "mode", or names an unknown mode is
/// logged as an error and gives `Fill` too.
AdNetworkMode readAdNetworkSettings(const std::filesystem::path& file);

}  // namespace rc
