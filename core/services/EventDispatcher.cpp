#include "core/services/EventDispatcher.h"

#include "platform/engine/Engine.h"

#include <algorithm>
#include <exception>
#include <string>

namespace core {

UiListenerId EventDispatcher::RegisterListener(UiEventId id, Listener listener) {
    UiListenerId registration{nextId_++};
    listeners_[id].push_back({registration, std::make_shared<const Listener>(std::move(listener))});
    return registration;
}

void EventDispatcher::PostEvent(UiEventId id, engine::Component* sender, const std::any& parameter) {
    auto found = listeners_.find(id);
    if (found == listeners_.end()) {
        return;
    }
    // The post walks the listeners as they stood when it began, so one appended meanwhile waits for the next
    // post; a listener removed meanwhile (by another, or because it failed) is skipped, and no other is.
    const std::vector<Entry> snapshot = found->second;
    const std::string what = "listener of " + UiEventIdName(id);
    for (const Entry& entry : snapshot) {
        if (!IsRegistered(id, entry.id)) {
            continue;
        }
        bool failed = false;
        engine::Engine::Guard(this, what.c_str(), [&] {
            failed = true;
            if (*entry.call) {
                (*entry.call)(sender, parameter);
            }
            failed = false;
        });
        if (failed) {
            Erase(id, entry.id);
        }
    }
}

void EventDispatcher::RemoveListener(UiEventId id) {
    listeners_.erase(id);
}

void EventDispatcher::RemoveListener(UiEventId id, UiListenerId listener) {
    Erase(id, listener);
}

void EventDispatcher::ClearAllListener() {
    listeners_.clear();
}

std::size_t EventDispatcher::ListenerCount(UiEventId id) const {
    auto found = listeners_.find(id);
    return found == listeners_.end() ? 0 : found->second.size();
}

bool EventDispatcher::IsRegistered(UiEventId id, UiListenerId listener) const {
    auto list = listeners_.find(id);
    return list != listeners_.end() &&
           std::any_of(list->second.begin(), list->second.end(), [&](const Entry& e) { return e.id == listener; });
}

void EventDispatcher::Erase(UiEventId id, UiListenerId listener) {
    auto list = listeners_.find(id);
    if (list == listeners_.end()) {
        return;
    }
    auto& entries = list->second;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == listener; });
    if (it == entries.end()) {
        return;
    }
    entries.erase(it);
    if (entries.empty()) {
        listeners_.erase(list);
    }
}

} // namespace core
