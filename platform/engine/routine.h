#pragma once
// Timed routines: C++20 coroutines whose steps are separated by waits.
//
//   Routine Blink() {
//       co_await WaitForSeconds{3};
//       gameObject().setActive(true);
//   }
//   startRoutine(Blink());
//
// A routine is run by the engine on the frame thread; it dies with its object.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace rc {

/// What a suspended routine waits for.
struct Wait {
    enum class Kind { NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Until };
    Kind kind = Kind::NextFrame;
    double until = 0;  ///< For the two kinds of seconds: the time at which the wait ends.
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    /// Gives up ownership of the coroutine (the engine takes it).
    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Identifies a started routine; 0 is none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {
/// Scaled and unscaled clocks of the engine, in seconds (see Time).
double scaledNow();
double realNow();

struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes after `seconds` of scaled game time (never while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const {
        return {{Wait::Kind::ScaledSeconds, detail::scaledNow() + seconds, {}}};
    }
};

/// Resumes after `seconds` of unscaled time.
struct WaitForSecondsRealtime {
    float seconds;
    detail::WaitAwaiter operator co_await() const {
        return {{Wait::Kind::RealSeconds, detail::realNow() + seconds, {}}};
    }
};

/// Resumes in the routine step of the next frame.
struct NextFrame {
    detail::WaitAwaiter operator co_await() const { return {{Wait::Kind::NextFrame, 0, {}}}; }
};

/// Resumes at the end of this frame, after drawing.
struct EndOfFrame {
    detail::WaitAwaiter operator co_await() const { return {{Wait::Kind::EndOfFrame, 0, {}}}; }
};

/// Resumes in the first routine step in which `condition` returns true.
struct WaitUntil {
    std::function<bool()> condition;
    detail::WaitAwaiter operator co_await() const { return {{Wait::Kind::Until, 0, condition}}; }
};

}  // namespace rc
