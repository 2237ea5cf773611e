#pragma once
// The outcome of an advertising request, the kinds of advert, and status callbacks that
// can be chained.

#include <functional>
#include <utility>
#include <vector>

namespace rc {

enum class AdStatus { Loaded = 0, Closed = 1, Failed = 2, Reward = 3, Opening = 4, Canceled = 5 };

enum class AdType { Interstitial = 0, Rewarded = 1 };

/// A chain of status handlers: calling it calls every member in the order in which it
/// was added, each with the same status. A chain is a value: appending to a copy leaves
/// the original as it was. An empty chain is "none".
class StatusCallback {
public:
    using Member = std::function<void(AdStatus)>;

    StatusCallback() = default;
    StatusCallback(Member member) { append(std::move(member)); }

    /// A copy of this chain followed by `member` (an empty member adds nothing).
    StatusCallback then(Member member) const {
        StatusCallback chain = *this;
        chain.append(std::move(member));
        return chain;
    }
    /// A copy of this chain followed by every member of `other`.
    StatusCallback then(const StatusCallback& other) const {
        StatusCallback chain = *this;
        for (const Member& m : other.members_) chain.members_.push_back(m);
        return chain;
    }
    void append(Member member) {
        if (member) members_.push_back(std::move(member));
    }
    /// Calls every member; the chain is copied first, so a member may replace the field
    /// that holds it.
    void operator()(AdStatus status) const {
        const std::vector<Member> members = members_;
        for (const Member& m : members) m(status);
    }
    explicit operator bool() const { return !members_.empty(); }

private:
    std::vector<Member> members_;
};

}  // namespace rc
