#pragma once
// A behaviour that records every lifecycle call, for tests of the engine's order.

#include <string>
#include <vector>

#include "platform/engine.h"

namespace rc::test {

/// Every call of every Probe, as "<label>.<call>", in order.
std::vector<std::string>& probeLog();

class Probe : public Behaviour {
public:
    std::string label;
    int counter = 0;
    float speed = 0;
    Ref<GameObject> other;
    Ref<Probe> peer;
    std::vector<Ref<GameObject>> targets;

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixed"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationFocus(bool focused) override { note(focused ? "focus" : "blur"); }

    void Tick() { note("Tick"); }
    void Add(int n) { counter += n; }

    void note(const std::string& call) const { probeLog().push_back(label + "." + call); }
};

/// Holds a list of bound calls, like a button's click.
class Binder : public Behaviour {
public:
    CallList onClick;
};

/// Records only the calls named in `calls` (to keep expectations short).
std::vector<std::string> probeCalls(std::initializer_list<const char*> calls);

}  // namespace rc::test
