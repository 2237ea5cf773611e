#pragma once
// Events in the manner of C#: handlers take a sender and arguments.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace rc {

class Object;

/// Arguments of an event that carries none.
struct EventArgs {
    static const EventArgs& empty() {
        static const EventArgs none;
        return none;
    }
};

/// Identifies one subscription; 0 is none.
struct Subscription {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <class Args = EventArgs>
class Event {
public:
    using Handler = std::function<void(Object* sender, const Args& args)>;

    /// Adds `handler`; `owner` groups subscriptions for `unsubscribeAll`.
    Subscription subscribe(Handler handler, const void* owner = nullptr) {
        Subscription s{++lastId_};
        handlers_.push_back({s.id, owner, std::move(handler)});
        return s;
    }
    void unsubscribe(Subscription s) {
        std::erase_if(handlers_, [&](const Entry& e) { return e.id == s.id; });
    }
    void unsubscribeAll(const void* owner) {
        std::erase_if(handlers_, [&](const Entry& e) { return e.owner == owner; });
    }
    /// Calls the handlers subscribed when the raise began, in subscription order, like a
    /// C# multicast delegate: changes made by a handler apply to the next raise. No handler:
    /// nothing happens.
    void raise(Object* sender = nullptr, const Args& args = Args{}) const {
        if (handlers_.empty()) return;
        const auto snapshot = handlers_;
        for (const auto& e : snapshot) e.handler(sender, args);
    }
    std::size_t handlerCount() const { return handlers_.size(); }
    void clear() { handlers_.clear(); }

private:
    struct Entry {
        std::uint64_t id;
        const void* owner;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    std::uint64_t lastId_ = 0;
};

}  // namespace rc
