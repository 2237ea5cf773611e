#pragma once
// Reading content files, and the one rule for names that point into the content folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rc {

/// Whether `path` names something inside the content folder: not empty, relative, without
/// ".." or backslashes, so that no name from a content file can reach outside it.
bool isContentPath(std::string_view path);

/// The whole text of `file`; nullopt when it cannot be read.
std::optional<std::string> readText(const std::filesystem::path& file);

}  // namespace rc
