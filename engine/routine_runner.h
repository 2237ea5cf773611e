#pragma once
// Runs the timed routines of every behaviour.

#include <cstdint>
#include <vector>

#include "platform/engine/routine.h"

namespace rc {

class Behaviour;

class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    /// Takes `routine` and runs it up to its first wait.
    RoutineHandle start(Behaviour& owner, Routine routine, long frame);
    void stop(const Behaviour& owner, RoutineHandle handle);
    void stopAll(const Behaviour& owner);
    /// Resumes the routines whose wait (other than end of frame) is over.
    void runWaiting(double scaledNow, double realNow, long frame);
    /// Resumes the routines waiting for the end of the frame.
    void runEndOfFrame(long frame);
    std::size_t size() const { return slots_.size(); }
    /// Frees the routines that were stopped and are not running now.
    void collect();
    void clear();

private:
    struct Slot {
        std::uint64_t id;
        const Behaviour* owner;
        Routine::Handle handle;
        long suspendedInFrame;
        bool dead = false;
        bool running = false;
    };
    static bool ready(const Slot& s, double scaledNow, double realNow, long frame);
    void resume(std::size_t index, long frame);

    std::vector<Slot> slots_;
    std::uint64_t nextId_ = 1;
    bool anyDead_ = false;
};

}  // namespace rc
