/*
 * Keeps one signal per id in a map: registration creates the entry, and a post or a single removal
 * erases it once it is empty. A signal emptied by the death of its owners therefore stays in the
 * map until the next such call for its id.
 */
#include "core/services/EventDispatcher.h"

#include "platform/engine/Engine.h"

#include <string>
#include <utility>

namespace core {

engine::Connection EventDispatcher::RegisterListener(const engine::Object& owner, UiEventId id, Listener listener) {
    return listeners_[id].Connect(owner, std::move(listener));
}

void EventDispatcher::PostEvent(UiEventId id, engine::Component* sender, const std::any& parameter) {
    auto found = listeners_.find(id);
    if (found == listeners_.end()) {
        return;
    }
    const std::string what = "listener of " + UiEventIdName(id);
    found->second.RaiseEach([&](const Listener& listener) {
        // Cleared only after the listener has returned, so an exception stopped by Guard leaves it
        // true and the listener is taken off.
        bool failed = true;
        engine::Engine::Guard(this, what.c_str(), [&] {
            listener(sender, parameter);
            failed = false;
        });
        return !failed; // a listener that failed is dropped
    });
    EraseIfEmpty(id); // looked up again: a listener may have removed the id meanwhile
}

void EventDispatcher::RemoveListener(UiEventId id) {
    listeners_.erase(id);
}

void EventDispatcher::RemoveListener(UiEventId id, engine::Connection& listener) {
    auto found = listeners_.find(id);
    // A connection that belongs to another id makes Disconnect answer false, and the map stays
    // untouched.
    if (found != listeners_.end() && found->second.Disconnect(listener)) {
        EraseIfEmpty(id);
    }
}

void EventDispatcher::ClearAllListener() {
    listeners_.clear();
}

std::size_t EventDispatcher::ListenerCount(UiEventId id) const {
    auto found = listeners_.find(id);
    return found == listeners_.end() ? 0 : found->second.Count();
}

void EventDispatcher::EraseIfEmpty(UiEventId id) {
    auto found = listeners_.find(id);
    if (found != listeners_.end() && found->second.Empty()) {
        listeners_.erase(found);
    }
}

} // namespace core
