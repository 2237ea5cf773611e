#pragma once
// Where developer console lines go. The app writes them to stderr; tests capture them.

#include <functional>
#include <string_view>

namespace rc::log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// Replaces the sink; an empty sink restores stderr. Returns the previous sink.
Sink setSink(Sink sink);

}  // namespace rc::log
