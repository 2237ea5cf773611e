#pragma once
// Reading content files, and the one rule for names that point into the content folder.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/content_error.h"

namespace rc {

/// Whether `path` names something inside the content folder: not empty, relative, without
/// ".." or backslashes, so that no name from a content file can reach outside it.
bool isContentPath(std::string_view path);

/// The whole text of `file`; nullopt when it cannot be read.
std::optional<std::string> readText(const std::filesystem::path& file);

/// The JSON document of a configuration file; nullopt, with an error against `label`, when
/// it cannot be read or is not valid JSON.
std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file,
                                           const std::string& label, ContentErrors& errors);

}  // namespace rc
