#pragma once
// Hands a web address to the desktop's opener, without a shell.

#include <string>

namespace rc {

/// Starts `xdg-open url` as a child process (an argument vector, never a shell command
/// line) and returns at once; false, with a log line, when it cannot be started. Children
/// that have ended are reaped on the next call.
bool launchUrl(const std::string& url);

}  // namespace rc
