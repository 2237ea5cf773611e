#pragma once
// Reading content and settings files, and the one rule for names that point into the
// content folder. Every file a player or a mod can hand the game goes through here, so
// the limits below are the game's whole defence against damaged or hostile input.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/content_error.h"

namespace rc {

/// The largest file any reader takes; content files are a few hundred kilobytes at most.
inline constexpr std::uintmax_t maxFileBytes = 16u << 20;
/// The deepest nesting of arrays and objects a JSON document may have.
inline constexpr int maxJsonDepth = 64;
/// The longest text (or object key) a JSON document may hold.
inline constexpr std::size_t maxJsonText = 64u << 10;

/// Whether `path` names something inside the content folder: not empty, relative, without
/// ".." or backslashes, so that no name from a content file can reach outside it.
bool isContentPath(std::string_view path);

/// The whole text of `file`; nullopt when it is not a regular file, is larger than
/// `maxBytes` or cannot be read, with the reason in `why` when given. A FIFO or a device
/// is never opened, so no reader can hang on one or read without end.
std::optional<std::string> readText(const std::filesystem::path& file, std::string* why = nullptr,
                                    std::uintmax_t maxBytes = maxFileBytes);

/// Parses `text` as the JSON document of `file`. Refused, with errors naming the file and
/// the JSON path: invalid JSON, nesting deeper than maxJsonDepth, a number that does not fit
/// a float (1e39, 1e400), a text or key longer than maxJsonText.
std::optional<nlohmann::json> parseJson(std::string_view text, const std::string& file,
                                        ContentErrors& errors);

/// readText and parseJson together; nullopt, with an error against `label`, when the file
/// cannot be read or is refused.
std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file,
                                           const std::string& label, ContentErrors& errors);

}  // namespace rc
