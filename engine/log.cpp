#include "platform/engine/log.h"

#include <cstdio>
#include <string>

#include "engine/log_sink.h"

namespace rc::log {
namespace {

Sink& sink() {
    static Sink current;
    return current;
}

void write(Level level, std::string_view line) {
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
