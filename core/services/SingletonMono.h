#pragma once

#include "core/services/SingletonComponent.h"
#include "core/services/SingletonName.h"
#include "core/services/SingletonSlots.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

#include <mutex>

namespace core {

// Base of the services that are made on first use (the event dispatcher):
//
//     class EventDispatcher : public core::SingletonMono<EventDispatcher> {
//     public:
//         static constexpr std::string_view kSingletonName = "EventDispatcher";
//     };
//
// Instance() hands out the T found in the loaded scenes or, when there is none, a T on a new scene object named
// after the class and kept across scene loads. A second T that awakes while the first lives destroys its own
// scene object. Once any T has been destroyed (a rejected second one too), no new one is made: Instance() keeps
// handing out the stored one while it lives and is empty after. A subclass that overrides Awake or OnDestroy
// calls this base's.
template <class T> class SingletonMono : public detail::SingletonComponent<T> {
    using Base = detail::SingletonComponent<T>;

public:
    static engine::Ref<T> Instance() {
        return Base::FindOrMake(Base::AfterDestroyed::StoredWhileLive, [] {
            engine::Node& node = engine::CreateRoot(SingletonName<T>());
            T* made = &node.AddComponent<T>();
            engine::DontDestroyOnLoad(node);
            return made;
        });
    }

protected:
    void Awake() override {
        std::lock_guard<std::recursive_mutex> lock(Base::Mutex());
        detail::SingletonSlot* slot = Base::Slot();
        if (!slot) {
            return;
        }
        engine::Component* current = detail::LiveSingletonInstance(*slot);
        if (current && current != this) {
            engine::Destroy(this->GetNode());
            return;
        }
        detail::StoreSingletonInstance(*slot, this);
    }
};

} // namespace core
