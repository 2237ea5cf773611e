#include "platform/engine/log.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "engine/log_sink.h"

namespace rc::log {
namespace {

Sink& sink() {
    static Sink current;
    return current;
}

// Worker threads (the analytics start-up, the advertising network) log beside the frame
// thread; one line is written whole before the next one starts, to whichever sink.
std::mutex& lock() {
    static std::mutex m;
    return m;
}

void write(Level level, std::string_view line) {
    std::lock_guard guard(lock());
    if (sink()) {
        sink()(level, line);
        return;
    }
    static constexpr const char* prefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<int>(level)],
                 static_cast<int>(line.size()), line.data());
}

}  // namespace

Sink setSink(Sink next) {
    std::lock_guard guard(lock());
    Sink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

void info(std::string_view line) {
    write(Level::Info, line);
}
void warning(std::string_view line) {
    write(Level::Warning, line);
}
void error(std::string_view line) {
    write(Level::Error, line);
}

}  // namespace rc::log
