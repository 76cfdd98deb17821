#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added. Listeners may add or remove listeners while it is
// being raised: the raise calls the ones present when it began that are still connected.
template <class... Args> class Signal {
public:
    using Listener = std::function<void(Args...)>;

    int Connect(Listener listener) {
        int id = nextId_++;
        listeners_.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }

    void Disconnect(int id) {
        std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
    }

    void Clear() { listeners_.clear(); }
    bool Empty() const { return listeners_.empty(); }
    size_t Count() const { return listeners_.size(); }

    void Raise(Args... args) const {
        auto snapshot = listeners_;
        for (const Entry& entry : snapshot) {
            if (IsConnected(entry.id)) {
                (*entry.listener)(args...);
            }
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> listener;
    };

    bool IsConnected(int id) const {
        for (const Entry& entry : listeners_) {
            if (entry.id == id) {
                return true;
            }
        }
        return false;
    }

    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

} // namespace engine
