#pragma once

#include "core/services/SingletonMono.h"
#include "core/services/UiEventId.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Component;
}

namespace core {

// Names one registration, to take that listener off again.
struct UiListenerId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const UiListenerId&) const = default;
};

// The process-wide publish-and-subscribe hub of user-interface signals; separate from the session events that
// carry server pushes. Made on first use as a persistent object named "EventDispatcher". Main thread only.
//
// A post calls the listeners of its id synchronously, in registration order, each at most once; a listener
// registered during the post waits for the next one. A listener that throws is logged and dropped, and the post
// goes on with the next; the poster sees no error.
class EventDispatcher : public SingletonMono<EventDispatcher> {
public:
    static constexpr std::string_view kSingletonName = "EventDispatcher";

    // The sender and the parameter may each be absent (null, empty).
    using Listener = std::function<void(engine::Component* sender, const std::any& parameter)>;

    // No duplicate check: a listener registered twice is called twice.
    UiListenerId RegisterListener(UiEventId id, Listener listener);
    void PostEvent(UiEventId id, engine::Component* sender, const std::any& parameter = {});
    // Takes every listener of the id off, whoever registered them.
    void RemoveListener(UiEventId id);
    // Takes one registration off; nothing happens when it is not there.
    void RemoveListener(UiEventId id, UiListenerId listener);
    void ClearAllListener();

    bool HasListeners(UiEventId id) const { return listeners_.contains(id); }
    std::size_t ListenerCount(UiEventId id) const;

private:
    struct Entry {
        UiListenerId id;
        std::shared_ptr<const Listener> call; // shared: a post keeps the one it is running alive
    };

    bool IsRegistered(UiEventId id, UiListenerId listener) const;
    // Takes the registration off; nothing happens when it is not there.
    void Erase(UiEventId id, UiListenerId listener);

    std::map<UiEventId, std::vector<Entry>> listeners_; // no empty lists
    std::uint64_t nextId_ = 1;
};

} // namespace core
