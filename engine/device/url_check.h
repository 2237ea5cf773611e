#pragma once
// Which web addresses the game may hand to the browser.

#include <optional>
#include <string>
#include <string_view>

namespace rc {

/// Why `url` must not be opened, or nullopt when it may: it must be an absolute http or
/// https address with a host, and hold no spaces, control characters, quotes or shell
/// metacharacters.
std::optional<std::string> urlRefusal(std::string_view url);

}  // namespace rc
