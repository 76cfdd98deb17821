#pragma once

#include "core/services/SingletonMono.h"
#include "core/services/UiEventId.h"
#include "platform/engine/Signal.h"

#include <any>
#include <functional>
#include <map>
#include <string_view>

namespace engine {
class Component;
}

namespace core {

// The process-wide publish-and-subscribe hub of user-interface signals; separate from the session events that
// carry server pushes. Made on first use as a persistent object named "EventDispatcher". Main thread only.
//
// Each id has one signal. A listener is registered with its owner and ends with it, so a screen needs no
// removal of its own:
//
//     EventBusShortcuts::RegisterListener(*this, UiEventId::FillEmoji, [this](auto*, auto&) { BuildEmoji(); });
//
// A post calls the listeners of its id synchronously, in registration order, each at most once; a listener
// registered during the post waits for the next one, and one removed during it is skipped. A listener that
// throws is logged and dropped, and the post goes on with the next; the poster sees no error.
class EventDispatcher : public SingletonMono<EventDispatcher> {
public:
    static constexpr std::string_view kSingletonName = "EventDispatcher";

    // The sender and the parameter may each be absent (null, empty).
    using Listener = std::function<void(engine::Component* sender, const std::any& parameter)>;

    // No duplicate check: a listener registered twice is called twice. The returned connection may take this
    // one registration off early; dropping it changes nothing.
    engine::Connection RegisterListener(const engine::Object& owner, UiEventId id, Listener listener);
    void PostEvent(UiEventId id, engine::Component* sender, const std::any& parameter = {});
    // Takes every listener of the id off, whoever registered them.
    void RemoveListener(UiEventId id);
    // Takes one registration off; nothing happens when it is not one of the id's.
    void RemoveListener(UiEventId id, engine::Connection& listener);
    void ClearAllListener();

    // Counts the listeners a post would call now (those of destroyed owners are gone).
    bool HasListeners(UiEventId id) const { return ListenerCount(id) > 0; }
    std::size_t ListenerCount(UiEventId id) const;

private:
    using Signal = engine::Signal<engine::Component*, const std::any&>;

    // An id whose signal has no listener left goes from the map.
    void EraseIfEmpty(UiEventId id);

    std::map<UiEventId, Signal> listeners_; // the map's nodes stay put, so a post may run while others are added
};

} // namespace core
