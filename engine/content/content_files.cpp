#include "engine/content/content_files.h"

#include <fstream>
#include <sstream>

namespace rc {

bool isContentPath(std::string_view path) {
    return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos &&
           path.find('\\') == std::string_view::npos;
}

std::optional<std::string> readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file,
                                           const std::string& label, ContentErrors& errors) {
    const auto text = readText(file);
    if (!text) {
        errors.push_back({label, "", "cannot be read"});
        return std::nullopt;
    }
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        errors.push_back({label, "", "is not valid JSON"});
        return std::nullopt;
    }
    return json;
}

}  // namespace rc
