#pragma once
// The table of outgoing web addresses, read from content/config/links.json:
//   {"links": {"store_page": "https://…", "ads.VantorIcon": "https://…", …}}

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/content/content_error.h"

namespace rc {

class LinkConfig {
public:
    /// Reads `file`; `label` names it in errors. Every name must map to an address that
    /// may be opened (url_check.h). Any error leaves the table empty: a half-read table
    /// would open some links and silently not others.
    static LinkConfig read(const std::filesystem::path& file, const std::string& label,
                           ContentErrors& errors);

    /// The address under `name`, or nullptr.
    const std::string* find(std::string_view name) const;
    std::size_t size() const { return urls_.size(); }

    /// Makes `file` the table that Links::url reads (once, on its next call).
    static void useFile(std::filesystem::path file);

private:
    std::map<std::string, std::string, std::less<>> urls_;
};

}  // namespace rc
