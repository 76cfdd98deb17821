/*
 * Looks the dispatcher up through EventDispatcher::Instance() on every call and keeps no handle,
 * so the first call of a run, even a post or a removal, may be what creates it.
 */
#include "core/services/EventBusShortcuts.h"

#include <utility>

namespace core {

engine::Connection EventBusShortcuts::RegisterListener(engine::Component& host, UiEventId id,
                                                       EventDispatcher::Listener listener) {
    engine::Ref<EventDispatcher> dispatcher = EventDispatcher::Instance();
    // With no dispatcher the listener is discarded and the caller gets a default-constructed
    // Connection.
    return dispatcher ? dispatcher->RegisterListener(host, id, std::move(listener)) : engine::Connection{};
}

void EventBusShortcuts::PostEvent(engine::Component& host, UiEventId id, const std::any& parameter) {
    if (engine::Ref<EventDispatcher> dispatcher = EventDispatcher::Instance()) {
        dispatcher->PostEvent(id, &host, parameter);
    }
}

void EventBusShortcuts::PostEvent(engine::Component& host, UiEventId id) {
    // Listeners then receive a parameter that holds no value, so one that reads it should test
    // has_value() first.
    PostEvent(host, id, std::any{});
}

void EventBusShortcuts::RemoveListener(engine::Component& /*host*/, UiEventId id) {
    if (engine::Ref<EventDispatcher> dispatcher = EventDispatcher::Instance()) {
        dispatcher->RemoveListener(id);
    }
}

} // namespace core
