#pragma once
// Collects the developer console lines written while it lives, instead of printing them.

#include <string>
#include <vector>

#include "engine/log_sink.h"

namespace rc::test {

struct LogLine {
    log::Level level;
    std::string text;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    log::Sink previous_;
};

}  // namespace rc::test
