#pragma once

#include "core/services/EventDispatcher.h"
#include "core/services/UiEventId.h"

#include <any>

namespace engine {
class Component;
}

namespace core {

// What features call instead of the dispatcher: the calling component comes first, and a post names it as the
// sender. Once the dispatcher is gone (at shutdown) the calls do nothing.
class EventBusShortcuts {
public:
    EventBusShortcuts() = delete;

    // The host owns the listener: it is never called once the host is destroyed.
    static engine::Connection RegisterListener(engine::Component& host, UiEventId id,
                                               EventDispatcher::Listener listener);
    static void PostEvent(engine::Component& host, UiEventId id, const std::any& parameter);
    static void PostEvent(engine::Component& host, UiEventId id);
    // Takes every listener of the id off, whoever registered them.
    static void RemoveListener(engine::Component& host, UiEventId id);
};

} // namespace core
