#pragma once

#include "core/services/SingletonName.h"
#include "core/services/SingletonSlots.h"

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <mutex>
#include <typeindex>

namespace core::detail {

// What the two singleton bases share: the per-T lock, the slot of T in the current engine, and the destroyed
// latch set by OnDestroy.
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
};

} // namespace core::detail
