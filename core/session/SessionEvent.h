#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace core {

// Names one subscription to an event, for unsubscribing it; the empty one names none.
struct Subscription {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Subscription&) const = default;
};

// Unique over every event, so a subscription handed to the wrong event removes nothing there.
inline std::uint64_t NextSubscriptionId() {
    static std::uint64_t next = 0;
    return ++next;
}

// An ordered list of handlers, called in subscription order. A handler subscribed twice is called twice and has
// two subscriptions. A raise calls the handlers as they stood when it began, so a handler may subscribe or
// unsubscribe (itself included) while it runs. Main thread only.
template <class... Args> class SessionEvent {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler handler) {
        Subscription subscription{NextSubscriptionId()};
        handlers_.push_back({subscription, std::move(handler)});
        return subscription;
    }

    // Does nothing for a subscription that is gone or was never made.
    void Unsubscribe(Subscription subscription) {
        std::erase_if(handlers_, [&](const Entry& entry) { return entry.subscription == subscription; });
    }

    bool HasHandlers() const { return !handlers_.empty(); }

    void Raise(Args... args) const {
        std::vector<Entry> snapshot = handlers_;
        for (const Entry& entry : snapshot) {
            if (entry.handler) {
                entry.handler(args...);
            }
        }
    }

    void Clear() { handlers_.clear(); }

private:
    struct Entry {
        Subscription subscription;
        Handler handler;
    };

    std::vector<Entry> handlers_;
};

} // namespace core
