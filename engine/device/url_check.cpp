#include "engine/device/url_check.h"

#include <algorithm>
#include <cctype>

namespace rc {
namespace {

// No shell ever sees the address, but a browser or desktop handler might pass it on to
// one; refusing these costs nothing, as none of the game's own addresses needs them.
// '&' stays allowed: it separates query parameters, such as the store's referrer.
constexpr std::string_view forbidden = ";|`$<>\\\"'(){}*!^";

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
        return p == std::tolower(static_cast<unsigned char>(t));
    });
}

std::optional<std::string_view> afterScheme(std::string_view url) {
    for (std::string_view scheme : {"https://", "http://"})
        if (startsWithNoCase(url, scheme)) return url.substr(scheme.size());
    return std::nullopt;
}

}  // namespace

std::optional<std::string> urlRefusal(std::string_view url) {
    if (url.empty()) return "the address is empty";
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return "the address holds a space or control character";
        if (forbidden.find(c) != std::string_view::npos)
            return std::string("the address holds the character '") + c + "'";
    }
    const auto rest = afterScheme(url);
    if (!rest) return "only http and https addresses are opened";
    const auto hostEnd = rest->find_first_of("/?#");
    const auto host = rest->substr(0, hostEnd);
    if (host.empty() || host.front() == '@' || host.front() == ':' || host.front() == '-')
        return "the address has no host";
    return std::nullopt;
}

}  // namespace rc
