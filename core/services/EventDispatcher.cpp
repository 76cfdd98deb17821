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
    // Listeners may change the lists while they run; each step looks its list up again and stops when the
    // list is gone or shorter than the walk.
    long count = static_cast<long>(found->second.size());
    for (long i = 0; i < count; ++i) {
        auto list = listeners_.find(id);
        if (list == listeners_.end() || i >= static_cast<long>(list->second.size())) {
            return;
        }
        const Entry entry = list->second[static_cast<size_t>(i)];
        bool failed = false;
        const std::string what = "listener of " + UiEventIdName(id);
        engine::Engine::Guard(this, what.c_str(), [&] {
            failed = true;
            if (*entry.call) {
                (*entry.call)(sender, parameter);
            }
            failed = false;
        });
        if (failed) {
            long index = Erase(id, entry.id);
            if (index >= 0 && index <= i) {
                --i;
                --count;
            }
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

long EventDispatcher::Erase(UiEventId id, UiListenerId listener) {
    auto list = listeners_.find(id);
    if (list == listeners_.end()) {
        return -1;
    }
    auto& entries = list->second;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == listener; });
    if (it == entries.end()) {
        return -1;
    }
    long index = static_cast<long>(it - entries.begin());
    entries.erase(it);
    if (entries.empty()) {
        listeners_.erase(list);
    }
    return index;
}

} // namespace core
