/*
 * Keeps coroutines in a flat list of slots and resumes each one when its wait is over. A routine
 * runs inside start() up to its first wait; after that runWaiting() and runEndOfFrame() go over
 * the slots and resume those that are due. Stopping or finishing only marks a slot dead, and
 * collect() frees the frame at the end of a pass. This delay lets a routine stop itself or others
 * while it is running.
 */
#include "engine/routine_runner.h"

#include <algorithm>

#include "engine/guarded_call.h"

namespace rc {

RoutineRunner::~RoutineRunner() {
    clear();
}

void RoutineRunner::clear() {
    // No routine may be executing here: running slots are destroyed too, and a coroutine may only
    // be destroyed while suspended.
    for (auto& s : slots_)
        if (s.handle) s.handle.destroy();
    slots_.clear();
    anyDead_ = false;
}

RoutineHandle RoutineRunner::start(Behaviour& owner, Routine routine, long frame) {
    const auto handle = routine.release();
    if (!handle) return {};
    // Ids count up and are not reused, so an old handle cannot stop a newer routine.
    const std::uint64_t id = nextId_++;
    slots_.push_back({id, &owner, handle, frame});
    resume(slots_.size() - 1, frame);
    return {id};
}

void RoutineRunner::stop(const Behaviour& owner, RoutineHandle handle) {
    for (auto& s : slots_)
        if (s.id == handle.id && s.owner == &owner) {
            s.dead = true;
            anyDead_ = true;
        }
}

void RoutineRunner::stopAll(const Behaviour& owner) {
    for (auto& s : slots_)
        if (s.owner == &owner) {
            s.dead = true;
            anyDead_ = true;
        }
}

// NextFrame compares frame numbers: a routine suspended in frame 7 is not ready again in 7, but is
// in 8. The seconds waits hold an absolute end time, and an Until without a condition is over at
// once. EndOfFrame is refused here because runEndOfFrame() handles it.
bool RoutineRunner::ready(const Slot& s, double scaledNow, double realNow, long frame) {
    const Wait& w = s.handle.promise().wait;
    switch (w.kind) {
        case Wait::Kind::NextFrame:
            return s.suspendedInFrame < frame;
        case Wait::Kind::ScaledSeconds:
            return scaledNow >= w.until;
        case Wait::Kind::RealSeconds:
            return realNow >= w.until;
        case Wait::Kind::Until:
            return !w.condition || w.condition();
        case Wait::Kind::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineRunner::resume(std::size_t index, long frame) {
    // The routine may start or stop routines, which can move the slots: index, not reference.
    slots_[index].running = true;
    const auto handle = slots_[index].handle;
    const Behaviour& owner = *slots_[index].owner;
    guardedCall(owner, "routine", [&] { handle.resume(); });
    // Looked up again after the call; start() only appends and stop() only marks, so the index
    // still names this slot.
    Slot& s = slots_[index];
    s.running = false;
    s.suspendedInFrame = frame;
    if (auto error = handle.promise().error) {
        // Cleared before the rethrow so that the same exception is not reported again.
        handle.promise().error = nullptr;
        guardedCall(owner, "routine", [&] { std::rethrow_exception(error); });
    }
    if (handle.done()) {
        s.dead = true;
        anyDead_ = true;
    }
}

void RoutineRunner::runWaiting(double scaledNow, double realNow, long frame) {
    // The count is taken first, so routines started during this pass, which start() has already
    // run to their first wait, are left for a later pass.
    const std::size_t n = slots_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Slot& s = slots_[i];
        if (s.dead || s.running || !ready(s, scaledNow, realNow, frame)) continue;
        resume(i, frame);
    }
    collect();
}

void RoutineRunner::runEndOfFrame(long frame) {
    const std::size_t n = slots_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Slot& s = slots_[i];
        if (s.dead || s.running || s.handle.promise().wait.kind != Wait::Kind::EndOfFrame) continue;
        resume(i, frame);
    }
    collect();
}

void RoutineRunner::collect() {
    if (!anyDead_) return;
    anyDead_ = false;
    std::erase_if(slots_, [this](Slot& s) {
        if (!s.dead) return false;
        if (s.running) {
            // A stopped routine that is still executing stays, and the flag is raised again so
            // that a later collect() frees it.
            anyDead_ = true;
            return false;
        }
        s.handle.destroy();
        return true;
    });
}

}  // namespace rc
