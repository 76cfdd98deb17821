#pragma once

#include "platform/engine/Connection.h"
#include "platform/engine/Object.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// The one listener list of the platform and the game code: widget events, session events, the event
// dispatcher, frame steps and scene loads all stand on it.
//
// A listener is connected with the object that owns it, so it can never outlive what it writes into:
//
//     SessionState::CurrencyChanged.Connect(*this, [this](auto& name) { ShowBalance(name); });
//     button.onClick.Connect(*this, [this] { Close(); });
//
// Once the owner is destroyed the listener is never called again and is dropped; nobody writes a teardown in
// OnDestroy, and capturing `this` is safe because the owner is `this`. The returned Connection may end it earlier
// (`connection.Disconnect()`); dropping it leaves the listener to its owner.
//
// Code that is no scene object (a process-wide service, an engine service) connects without an owner and keeps
// the returned Connection, which then is the owner: the listener lives as long as that handle.
//
//     hook_ = engine.AddFrameHook(FrameStep::Draw, [this] { DrawFrame(); }); // member Connection hook_
//
// The raise rule: listeners run in the order they were connected; one disconnected (or whose owner died) while
// a raise runs is skipped by it; one connected while a raise runs waits for the next raise. A listener may
// destroy the signal itself. A raise allocates nothing. Main thread only.
template <class... Args> class Signal {
public:
    using Listener = std::function<void(Args...)>;

    constexpr Signal() = default;
    ~Signal() {
        if (state_) {
            state_->DisconnectAll();
        }
    }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Bound to the owner's life. An owner that is already destroyed, or an empty listener, connects nothing.
    Connection Connect(const Object& owner, Listener listener) {
        if (!owner.IsAlive()) {
            return {};
        }
        return Add(owner.Life(), std::move(listener), false);
    }

    // The returned connection is the owner: keep it for as long as the listener is to run.
    [[nodiscard]] Connection Connect(Listener listener) { return Add(nullptr, std::move(listener), true); }

    // Disconnects `connection` when it is one of this signal's listeners; true when it was.
    bool Disconnect(Connection& connection) {
        if (!connection.Of(state_.get())) {
            return false;
        }
        const bool held = state_->Holds(connection.id_);
        connection.Disconnect();
        return held;
    }

    void Raise(Args... args) const {
        RaiseEach([&](const Listener& listener) { listener(args...); });
    }

    // Raises by handing each listener to `call`, which invokes it (to guard it, say). When `call` returns a
    // bool, false disconnects that listener.
    template <class Call> void RaiseEach(Call&& call) const {
        if (!state_) {
            return;
        }
        std::shared_ptr<State> state = state_; // a listener may destroy this signal
        state->Raise(call);
    }

    // Disconnects every listener.
    void Clear() {
        if (state_) {
            state_->DisconnectAll();
        }
    }

    // The listeners a raise would call now.
    size_t Count() const { return state_ ? state_->LiveCount() : 0; }
    bool Empty() const { return Count() == 0; }

private:
    struct Slot {
        std::uint64_t id = 0;
        std::shared_ptr<LifeBlock> owner; // null when the connection is the owner
        Listener listener;
        bool connected = true;

        bool Live() const { return connected && (!owner || owner->alive); }
    };

    class State final : public detail::ListenerList {
    public:
        std::uint64_t Add(std::shared_ptr<LifeBlock> owner, Listener listener) {
            const std::uint64_t id = nextId_++;
            // A raise walks `slots_` in place, so a listener connected meanwhile waits beside it.
            (raising_ > 0 ? arriving_ : slots_).push_back({id, std::move(owner), std::move(listener)});
            if (raising_ == 0) {
                Sweep(); // drops listeners of owners that died since, so a rarely raised signal stays small
            }
            return id;
        }

        template <class Call> void Raise(Call& call) {
            Raising scope(*this);
            const size_t count = slots_.size();
            for (size_t i = 0; i < count; ++i) {
                Slot& slot = slots_[i]; // stays in place: nothing is added to or erased from slots_ while raising
                if (!slot.Live()) {
                    slot.connected = false;
                    continue;
                }
                if constexpr (std::is_same_v<std::invoke_result_t<Call&, const Listener&>, bool>) {
                    if (!call(std::as_const(slot.listener))) {
                        slot.connected = false;
                    }
                } else {
                    call(std::as_const(slot.listener));
                }
            }
        }

        void Disconnect(std::uint64_t id) override {
            for (Slot& slot : slots_) {
                if (slot.id == id) {
                    slot.connected = false;
                }
            }
            for (Slot& slot : arriving_) {
                if (slot.id == id) {
                    slot.connected = false;
                }
            }
            if (raising_ == 0) {
                Sweep();
            }
        }

        bool Holds(std::uint64_t id) const override {
            for (const auto* list : {&slots_, &arriving_}) {
                for (const Slot& slot : *list) {
                    if (slot.id == id) {
                        return slot.Live();
                    }
                }
            }
            return false;
        }

        void DisconnectAll() {
            for (Slot& slot : slots_) {
                slot.connected = false;
            }
            for (Slot& slot : arriving_) {
                slot.connected = false;
            }
            if (raising_ == 0) {
                Sweep();
            }
        }

        size_t LiveCount() const {
            size_t live = 0;
            for (const auto* list : {&slots_, &arriving_}) {
                for (const Slot& slot : *list) {
                    live += slot.Live() ? 1 : 0;
                }
            }
            return live;
        }

    private:
        struct Raising {
            explicit Raising(State& state) : state(state) { ++state.raising_; }
            ~Raising() {
                if (--state.raising_ == 0) {
                    state.Settle();
                }
            }
            Raising(const Raising&) = delete;
            Raising& operator=(const Raising&) = delete;
            State& state;
        };

        // After the outermost raise: the listeners that arrived meanwhile join the list.
        void Settle() {
            if (!arriving_.empty()) {
                slots_.insert(slots_.end(), std::make_move_iterator(arriving_.begin()),
                              std::make_move_iterator(arriving_.end()));
                arriving_.clear();
            }
            Sweep();
        }

        // Erases the listeners that can no longer run. They are destroyed only once the list is whole again:
        // what a listener holds may itself reach back into this list as it goes.
        void Sweep() {
            auto write = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.Live(); });
            if (write == slots_.end()) {
                return;
            }
            std::vector<Slot> gone;
            for (auto read = write; read != slots_.end(); ++read) {
                if (read->Live()) {
                    *write++ = std::move(*read);
                } else {
                    gone.push_back(std::move(*read));
                }
            }
            slots_.erase(write, slots_.end());
        }

        std::vector<Slot> slots_;
        std::vector<Slot> arriving_;
        int raising_ = 0;
        std::uint64_t nextId_ = 1;
    };

    Connection Add(std::shared_ptr<LifeBlock> owner, Listener listener, bool owning) {
        if (!listener) {
            return {};
        }
        if (!state_) {
            state_ = std::make_shared<State>();
        }
        const std::uint64_t id = state_->Add(std::move(owner), std::move(listener));
        return Connection(state_, id, owning);
    }

    std::shared_ptr<State> state_;
};

} // namespace engine
