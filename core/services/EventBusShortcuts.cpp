#include "core/services/EventBusShortcuts.h"

#include <utility>

namespace core {

UiListenerId EventBusShortcuts::RegisterListener(engine::Component& /*host*/, UiEventId id,
                                                 EventDispatcher::Listener listener) {
    engine::Ref<EventDispatcher> dispatcher = EventDispatcher::Instance();
    return dispatcher ? dispatcher->RegisterListener(id, std::move(listener)) : UiListenerId{};
}

void EventBusShortcuts::PostEvent(engine::Component& host, UiEventId id, const std::any& parameter) {
    if (engine::Ref<EventDispatcher> dispatcher = EventDispatcher::Instance()) {
        dispatcher->PostEvent(id, &host, parameter);
    }
}

void EventBusShortcuts::PostEvent(engine::Component& host, UiEventId id) {
    PostEvent(host, id, std::any{});
}

void EventBusShortcuts::RemoveListener(engine::Component& /*host*/, UiEventId id) {
    if (engine::Ref<EventDispatcher> dispatcher = EventDispatcher::Instance()) {
        dispatcher->RemoveListener(id);
    }
}

} // namespace core
