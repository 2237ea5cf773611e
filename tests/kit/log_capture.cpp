/*
 * Captures nest: each keeps the sink it displaced and puts it back when destroyed.
 */
#include "tests/kit/log_capture.h"

#include <string_view>

namespace rc::test {

LogCapture::LogCapture()
    : previous_(log::setSink([this](log::Level level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() {
    log::setSink(std::move(previous_));
}

}  // namespace rc::test
