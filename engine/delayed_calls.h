#pragma once
// Named delayed calls: a behaviour's own operation, run after a delay in scaled time.

#include <cstdint>
#include <string_view>
#include <vector>

namespace rc {

class Behaviour;
struct OperationInfo;

class DelayedCalls {
public:
    /// Schedules `op` on `target`, due at scaled time `due`, made in frame `frame`.
    void schedule(Behaviour& target, const OperationInfo& op, double due, long frame);
    void cancel(const Behaviour& target, std::string_view operation);
    void cancelAll(const Behaviour& target);
    bool pending(const Behaviour& target, std::string_view operation) const;
    /// Runs the calls due at or before `now` that were made before frame `frame`, in due
    /// order; equal due times in scheduling order.
    void runDue(double now, long frame);
    std::size_t size() const { return heap_.size(); }
    void clear() { heap_.clear(); }

private:
    struct Entry {
        double due;
        std::uint64_t sequence;
        long frame;
        Behaviour* target;
        const OperationInfo* op;
    };
    static bool later(const Entry& a, const Entry& b);
    void eraseIf(auto predicate);

    std::vector<Entry> heap_;
    std::uint64_t nextSequence_ = 0;
};

}  // namespace rc
