#pragma once
// Reads controller files (content/animators/<name>.json). The format is in
// docs/architecture.md, "Animation".

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/content/content_error.h"

namespace rc {

/// Parses controller text; `file` names it in errors. Every error found is added (with its
/// JSON path) and nothing is returned when there is one.
std::optional<AnimatorController> parseController(std::string_view text, const std::string& file,
                                                  ContentErrors& errors);

}  // namespace rc
