/*
 * Keeps pending calls in a binary heap with the earliest due at the front. Scheduling pushes,
 * cancelling filters the heap and rebuilds it, and runDue pops from the front until a call is not
 * yet due or was made in the current frame.
 */
#include "engine/delayed_calls.h"

#include <algorithm>

#include "engine/guarded_call.h"
#include "platform/engine/reflection.h"

namespace rc {

// The standard heap puts the largest element first, so "later" as its less-than brings the
// earliest forward. With equal due times, sequence 5 runs before 6.
bool DelayedCalls::later(const Entry& a, const Entry& b) {
    if (a.due != b.due) return a.due > b.due;
    return a.sequence > b.sequence;
}

// Only pointers are kept: target and op must outlive the entry, or be cancelled first.
void DelayedCalls::schedule(Behaviour& target, const OperationInfo& op, double due, long frame) {
    heap_.push_back({due, nextSequence_++, frame, &target, &op});
    std::push_heap(heap_.begin(), heap_.end(), later);
}

void DelayedCalls::eraseIf(auto predicate) {
    const auto removed = std::erase_if(heap_, predicate);
    if (removed) std::make_heap(heap_.begin(), heap_.end(), later);
}

void DelayedCalls::cancel(const Behaviour& target, std::string_view operation) {
    eraseIf([&](const Entry& e) { return e.target == &target && e.op->name == operation; });
}

void DelayedCalls::cancelAll(const Behaviour& target) {
    eraseIf([&](const Entry& e) { return e.target == &target; });
}

bool DelayedCalls::pending(const Behaviour& target, std::string_view operation) const {
    return std::any_of(heap_.begin(), heap_.end(), [&](const Entry& e) {
        return e.target == &target && e.op->name == operation;
    });
}

void DelayedCalls::runDue(double now, long frame) {
    // A call made in this frame never runs in it, even with no delay: calls made while
    // running due calls wait for the next frame instead of looping here.
    while (!heap_.empty() && heap_.front().due <= now && heap_.front().frame < frame) {
        // The entry is copied and removed before it runs, because the operation may schedule or
        // cancel calls and so change heap_.
        std::pop_heap(heap_.begin(), heap_.end(), later);
        const Entry e = heap_.back();
        heap_.pop_back();
        guardedCall(*e.target, e.op->name.c_str(), [&] { e.op->call(*e.target, OpArg{}); });
    }
}

}  // namespace rc
