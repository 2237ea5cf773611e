/*
 * Keeps one call list for the whole process, which Probe::note appends to and the registered
 * statics hook empties. Both behaviours are registered during static initialisation.
 */
#include "tests/kit/probe.h"

#include <algorithm>

namespace rc::test {

std::vector<std::string>& probeLog() {
    static std::vector<std::string> log;
    return log;
}

std::vector<std::string> probeCalls(std::initializer_list<const char*> calls) {
    std::vector<std::string> kept;
    for (const auto& line : probeLog()) {
        // The call is what follows the first dot: "A.start" gives "start", while a label "A.B"
        // would give "B.start" and not match "start".
        const auto call = line.substr(line.find('.') + 1);
        if (std::any_of(calls.begin(), calls.end(), [&](const char* c) { return call == c; }))
            kept.push_back(line);
    }
    return kept;
}

namespace {
const bool registered = registerClass<Probe>("Probe", [](ClassBuilder<Probe>& c) {
    c.field("label", &Probe::label)
        .field("counter", &Probe::counter)
        .field("speed", &Probe::speed)
        .field("other", &Probe::other)
        .field("peer", &Probe::peer)
        .field("targets", &Probe::targets);
    c.operation("Tick", &Probe::Tick).operation("Add", &Probe::Add);
    c.statics([] { probeLog().clear(); });
});
const bool binderRegistered = registerClass<Binder>(
    "Binder", [](ClassBuilder<Binder>& c) { c.field("onClick", &Binder::onClick); });
}  // namespace

}  // namespace rc::test
