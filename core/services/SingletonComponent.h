#pragma once

#include "core/services/SingletonName.h"
#include "core/services/SingletonSlots.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"

#include <mutex>
#include <typeindex>

namespace core::detail {

// What the two singleton bases share: the per-T lock, the slot of T in the current engine, the destroyed latch
// set by OnDestroy, and the accessor that finds or makes the one T.
template <class T> class SingletonComponent : public engine::Component {
public:
    // Test-only: forgets the instance and the destroyed latch of T in the current engine, as a new run would.
    // Each engine starts with fresh state anyway; this serves a test that needs a second start in one engine.
    static void ResetForTests() {
        std::lock_guard<std::recursive_mutex> lock(Mutex());
        ResetSingletonSlot(typeid(T));
    }

protected:
    void OnDestroy() override {
        std::lock_guard<std::recursive_mutex> lock(Mutex());
        if (SingletonSlot* slot = Slot()) {
            slot->destroyed = true;
        }
    }

    // Re-entrant: a creation hook of T that reads the accessor again on the same thread goes through.
    static std::recursive_mutex& Mutex() {
        static std::recursive_mutex mutex;
        return mutex;
    }

    static SingletonSlot* Slot() { return CurrentSingletonSlot(typeid(T)); }

    static engine::Ref<T> Stored(SingletonSlot& slot) { return engine::Ref<T>(static_cast<T*>(slot.instance.Get())); }

    // What Instance() hands out once a T has been destroyed.
    enum class AfterDestroyed {
        Nothing,         // an empty handle, even while the stored T still lives
        StoredWhileLive, // the stored T while it lives, then an empty handle
    };

    // The stored T; while none lives and none has been destroyed, the first T found in the loaded scenes or,
    // when there is none, the one `make` returns (null when it cannot make one).
    template <class Make> static engine::Ref<T> FindOrMake(AfterDestroyed afterDestroyed, Make&& make) {
        std::lock_guard<std::recursive_mutex> lock(Mutex());
        SingletonSlot* slot = Slot();
        if (!slot) {
            return {};
        }
        engine::Component* live = LiveSingletonInstance(*slot);
        if (slot->destroyed) {
            return afterDestroyed == AfterDestroyed::Nothing ? engine::Ref<T>() : Stored(*slot);
        }
        if (!live) {
            // The first found wins, however many the scenes hold; only when there is none is one made.
            T* found = engine::FindObjectOfType<T>();
            StoreSingletonInstance(*slot, found ? found : make());
        }
        return Stored(*slot);
    }
};

} // namespace core::detail
