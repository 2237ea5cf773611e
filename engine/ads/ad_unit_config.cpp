/*
 * Reads the table of ad units as all or nothing: problems are collected in the caller's error
 * list, and a single one yields an empty table. Lookups then work on the finished table.
 */
#include "engine/ads/ad_unit_config.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/content/content_files.h"
#include "engine/content_dir.h"

namespace rc {
namespace {

constexpr std::string_view unitPrefix = "ca-app-pub-";
constexpr const char* testUnitName = "rewarded_test";

bool digits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A unit identifier is the publisher's number and the unit's number.
bool wellFormed(std::string_view unit) {
    // For "ca-app-pub-12/34" the rest is "12/34", split into "12" and "34". A second slash fails
    // the digit check, and so does an empty half.
    if (!unit.starts_with(unitPrefix)) return false;
    unit.remove_prefix(unitPrefix.size());
    const auto slash = unit.find('/');
    return slash != std::string_view::npos && digits(unit.substr(0, slash)) &&
           digits(unit.substr(slash + 1));
}

}  // namespace

AdUnitConfig AdUnitConfig::read(const std::filesystem::path& file, const std::string& label,
                                ContentErrors& errors) {
    // The caller's list may already hold errors, so only growth beyond this count marks this read
    // as failed.
    const auto before = errors.size();
    const auto json = readJsonFile(file, label, errors);
    if (!json) return {};
    if (!json->is_object() || !json->contains("units") || !(*json)["units"].is_object()) {
        errors.push_back({label, "", "needs an object \"units\" of names and ad unit ids"});
        return {};
    }
    AdUnitConfig config;
    for (const auto& [name, value] : (*json)["units"].items()) {
        const std::string where = "/units/" + name;
        if (!value.is_string() || !wellFormed(value.get<std::string>())) {
            errors.push_back(
                {label, where, "an ad unit id reads \"ca-app-pub-<digits>/<digits>\""});
            // Reading goes on, so one pass reports every malformed unit.
            continue;
        }
        config.units_.emplace(name, value.get<std::string>());
    }
    // Checked only when nothing else failed, since a malformed test unit is skipped above and
    // would otherwise be reported as missing too.
    if (errors.size() == before && !config.units_.contains(testUnitName))
        errors.push_back({label, "/units", "needs the test unit \"rewarded_test\""});
    return errors.size() == before ? config : AdUnitConfig{};
}

std::filesystem::path AdUnitConfig::defaultFile() {
    return contentDir() / "config/ads.json";
}

bool AdUnitConfig::knows(std::string_view unitId) const {
    // The table is keyed by name, so finding an id means looking through the values.
    return std::any_of(units_.begin(), units_.end(),
                       [&](const auto& entry) { return entry.second == unitId; });
}

std::string AdUnitConfig::rewardedTestUnit() const {
    const auto it = units_.find(testUnitName);
    return it == units_.end() ? std::string() : it->second;
}

}  // namespace rc
