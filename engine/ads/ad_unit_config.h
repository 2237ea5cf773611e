#pragma once
// The ad units the network serves, read from content/config/ads.json:
//   {"units": {"rewarded": "ca-app-pub-…/…", "rewarded_test": "ca-app-pub-…/…"}}
// "rewarded_test" is the published test unit of rewarded adverts.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/content/content_error.h"

namespace rc {

class AdUnitConfig {
public:
    /// Reads `file`; `label` names it in errors. Every unit must read
    /// "ca-app-pub-<digits>/<digits>" and "rewarded_test" must be there. Any error leaves the
    /// table empty, so that no request is served from a table read only in part.
    static AdUnitConfig read(const std::filesystem::path& file, const std::string& label,
                             ContentErrors& errors);
    /// The table of the repository's content folder.
    static std::filesystem::path defaultFile();

    /// Whether `unitId` is one of the table's units.
    bool knows(std::string_view unitId) const;
    /// The test unit of rewarded adverts; empty when the table is empty.
    std::string rewardedTestUnit() const;
    bool empty() const { return units_.empty(); }

private:
    std::map<std::string, std::string, std::less<>> units_;
};

}  // namespace rc
