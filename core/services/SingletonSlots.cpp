/*
 * Keeps the singleton slots as a service of the current engine, one per type, made on first
 * lookup. Reading an instance may set the latch, so callers read it before they test `destroyed`.
 */
#include "core/services/SingletonSlots.h"

#include "platform/engine/Engine.h"

namespace core::detail {

SingletonSlot* CurrentSingletonSlot(std::type_index type) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    return engine ? &engine->Service<SingletonSlots>().For(type) : nullptr;
}

void ResetSingletonSlot(std::type_index type) {
    if (engine::Engine* engine = engine::Engine::CurrentOrNull()) {
        engine->Service<SingletonSlots>().Reset(type);
    }
}

engine::Component* LiveSingletonInstance(SingletonSlot& slot) {
    engine::Component* instance = slot.instance.Get();
    // Null alone is ambiguous; handedOut tells a destroyed instance from one that was never
    // stored.
    if (!instance && slot.handedOut) {
        slot.destroyed = true;
    }
    return instance;
}

void StoreSingletonInstance(SingletonSlot& slot, engine::Component* instance) {
    slot.instance = instance;
    // Storing null leaves handedOut as it was, so a failed first creation can be tried again.
    slot.handedOut = slot.handedOut || instance != nullptr;
}

} // namespace core::detail
