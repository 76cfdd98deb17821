#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

namespace detail {

// The listener list behind a signal, as a connection sees it. The signal owns it; a connection only watches it,
// so a connection may outlive its signal and then does nothing.
class ListenerList {
public:
    virtual ~ListenerList() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
    // Connected and, when it has an owner, the owner is alive.
    virtual bool Holds(std::uint64_t id) const = 0;
};

} // namespace detail

// One listener on a signal. `Disconnect` ends it at once, wherever the handle is. What dropping the handle does
// depends on who owns the listener:
// - made with an owner (`signal.Connect(*this, …)`): the owner does; dropping the handle changes nothing, and
//   the listener ends with its owner;
// - made without one (`signal.Connect(…)`): the handle is the owner; destroying it, or assigning another
//   connection to it, disconnects.
// Movable, not copyable. Main thread only, like the signals.
class Connection {
public:
    Connection() = default;
    ~Connection() {
        if (owning_) {
            Disconnect();
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept
        : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)), owning_(std::exchange(other.owning_, false)) {
    }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            if (owning_) {
                Disconnect();
            }
            list_ = std::move(other.list_);
            id_ = std::exchange(other.id_, 0);
            owning_ = std::exchange(other.owning_, false);
        }
        return *this;
    }

    // Nothing happens when it is already gone, or its signal is.
    void Disconnect() {
        std::weak_ptr<detail::ListenerList> list = std::move(list_);
        list_.reset();
        owning_ = false;
        if (auto alive = list.lock()) {
            alive->Disconnect(std::exchange(id_, 0));
        }
        id_ = 0;
    }

    // Still called by its signal's raises: not disconnected, its owner alive, its signal alive.
    bool Connected() const {
        auto list = list_.lock();
        return list && list->Holds(id_);
    }

private:
    template <class... Args> friend class Signal;

    Connection(std::weak_ptr<detail::ListenerList> list, std::uint64_t id, bool owning)
        : list_(std::move(list)), id_(id), owning_(owning) {}

    bool Of(const detail::ListenerList* list) const { return list && list_.lock().get() == list; }

    std::weak_ptr<detail::ListenerList> list_;
    std::uint64_t id_ = 0;
    bool owning_ = false;
};

} // namespace engine
