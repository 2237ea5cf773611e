#pragma once
// Developer console lines. Plain text, never to a file of the game's.

#include <string_view>

namespace rc::log {

void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

}  // namespace rc::log
