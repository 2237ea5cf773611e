#pragma once
// The outgoing web addresses of the game (store pages, privacy policies, social pages,
// house ads). They are configuration values in content/config/links.json, looked up by
// name, so changing an address never touches code.

#include <string>
#include <string_view>

namespace rc::Links {

/// The address configured under `name` (for example "store_page" or
/// "ads.VantorIcon"); empty, with a log line, when no such name is configured or the
/// configuration cannot be read. The file is read once, on the first call.
std::string url(std::string_view name);

}  // namespace rc::Links
