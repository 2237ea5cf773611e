#include "engine/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content_library.h"
#include "engine/engine_access.h"
#include "engine/guarded_call.h"
#include "engine/world_system.h"
#include "platform/engine/reflection.h"

namespace rc {
namespace {

bool updates(const Behaviour& b) {
    return b.classInfo().updates;
}
bool lateUpdates(const Behaviour& b) {
    return b.classInfo().lateUpdates;
}
bool fixedUpdates(const Behaviour& b) {
    return b.classInfo().fixedUpdates;
}

World*& currentWorld() {
    static World* world = nullptr;
    return world;
}

}  // namespace

World::World(std::shared_ptr<ContentLibrary> content) : content_(std::move(content)) {
    previous_ = currentWorld();
    currentWorld() = this;
}

World::~World() {
    pendingScene_.reset();
    unloadScene();
    for (auto& root : roots_) destroyNow(*root);
    purgeLists();
    roots_.clear();
    routines_.clear();
    delayedCalls_.clear();
    if (currentWorld() == this) currentWorld() = previous_;
}

World& World::current() {
    if (!currentWorld()) throw std::logic_error("no world is running");
    return *currentWorld();
}

World* World::currentOrNull() {
    return currentWorld();
}

void World::addSystem(WorldSystem& system) {
    systems_.push_back(&system);
}

void World::removeSystem(WorldSystem& system) {
    std::erase(systems_, &system);
}

void World::queueFocus(bool focused) {
    windowFocused_ = focused;
    if (focusCovers_ == 0) focusEvents_.push_back(focused);
}

void World::coverFocus(bool covered) {
    const int before = focusCovers_;
    focusCovers_ = std::max(0, focusCovers_ + (covered ? 1 : -1));
    const bool changed = (before == 0) != (focusCovers_ == 0);
    if (changed && windowFocused_) focusEvents_.push_back(!covered);
}

void World::frame(float unscaledDt, std::optional<double> realDt) {
    // A stall (a debugger, a dragged window) must not turn into a burst of physics steps.
    unscaledDt = std::clamp(unscaledDt, 0.0f, FrameClock::longestStep);
    clock_.advance(unscaledDt, realDt.value_or(unscaledDt));

    // Input and focus.
    for (auto* s : systems_) s->beginFrame();
    deliverFocus();

    // First-frame calls, then physics at the fixed step of scaled time.
    runStarts();
    runFixedSteps();

    // Frame updates, delayed calls, routines, after-frame updates.
    forEachActive(&Behaviour::update, "update", &updates);
    delayedCalls_.runDue(clock_.time, clock_.frame);
    routines_.runWaiting(clock_.time, clock_.realtime, clock_.frame);
    forEachActive(&Behaviour::lateUpdate, "lateUpdate", &lateUpdates);
    for (auto* s : systems_) s->afterUpdate();

    // Drawing, routines waiting for the end of the frame, then structural changes.
    for (auto* s : systems_) s->draw();
    routines_.runEndOfFrame(clock_.frame);
    runDestruction();
    switchScene();
}

void World::deliverFocus() {
    // Handlers may queue more focus changes; those wait for the next frame.
    auto events = std::move(focusEvents_);
    focusEvents_.clear();
    for (bool focused : events) {
        const std::size_t n = behaviours_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Behaviour* b = behaviours_[i];
            if (!b->isActiveAndEnabled()) continue;
            guardedCall(*b, "onApplicationFocus", [&] { b->onApplicationFocus(focused); });
        }
    }
}

void World::runStarts() {
    // A start may create objects whose own start must also run before their first update.
    while (!startQueue_.empty()) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (Behaviour* b : queue) {
            EngineAccess::queuedForStart(*b) = false;
            if (EngineAccess::started(*b) || !b->isActiveAndEnabled() ||
                b->gameObject().destroyPending())
                continue;
            EngineAccess::started(*b) = true;
            guardedCall(*b, "start", [&] { b->start(); });
        }
    }
}

void World::runFixedSteps() {
    while (clock_.physicsAccumulator >= FrameClock::fixedStep) {
        clock_.physicsAccumulator -= FrameClock::fixedStep;
        forEachActive(&Behaviour::fixedUpdate, "fixedUpdate", &fixedUpdates);
        for (auto* s : systems_) s->fixedStep(FrameClock::fixedStep);
    }
}

void World::forEachActive(void (Behaviour::*call)(), const char* what,
                          detail::BehaviourMatch hasCall) {
    // Behaviours woken during the loop wait for their start, so the list as it is will do.
    const auto& callees = behavioursMatching(hasCall);
    const std::size_t n = callees.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = callees[i];
        if (!EngineAccess::started(*b) || !b->isActiveAndEnabled()) continue;
        guardedCall(*b, what, [&] { (b->*call)(); });
    }
}

}  // namespace rc
