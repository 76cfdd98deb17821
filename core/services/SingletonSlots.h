#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <typeindex>
#include <unordered_map>

namespace engine {
class Engine;
}

namespace core::detail {

// What the accessor of one service class remembers: the component it hands out, whether it ever handed one
// out, and the one-way latch set when a component of the class is destroyed.
struct SingletonSlot {
    engine::Ref<engine::Component> instance;
    bool handedOut = false;
    bool destroyed = false;
};

// The slots of one engine, made with it and gone with it. In the client one engine runs for the whole process,
// so a slot is process-wide; tests that run engine after engine each start with fresh services and no handle
// into a world that no longer exists.
class SingletonSlots {
public:
    explicit SingletonSlots(engine::Engine& /*engine*/) {}

    // Element references stay valid while the engine lives (the map never moves its nodes).
    SingletonSlot& For(std::type_index type) { return slots_[type]; }
    void Reset(std::type_index type) { slots_.erase(type); }

private:
    std::unordered_map<std::type_index, SingletonSlot> slots_;
};

// The slot of a service class in the current engine; null when no engine runs.
SingletonSlot* CurrentSingletonSlot(std::type_index type);
void ResetSingletonSlot(std::type_index type);

// Reads the stored instance, setting the latch when the one handed out has been destroyed: a subclass that
// overrides OnDestroy without calling the base still cannot bring a destroyed service back.
engine::Component* LiveSingletonInstance(SingletonSlot& slot);
void StoreSingletonInstance(SingletonSlot& slot, engine::Component* instance);

} // namespace core::detail
