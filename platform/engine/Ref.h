#pragma once

#include "platform/engine/Object.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// Thrown when code goes through an empty or dead handle; the frame loop catches and logs it like any other
// failure of a callback.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A handle to a node or a component that reads as empty once its target has been destroyed: a destroyed object
// counts as none. Copyable and cheap; never keeps the target alive.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                                        // NOLINT: a null handle
    Ref(T* target) : target_(target), life_(target ? target->Life() : nullptr) {} // NOLINT
    Ref(T& target) : target_(&target), life_(target.Life()) {}                    // NOLINT

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : target_(other.Get()), life_(other.Get() ? other.Get()->Life() : nullptr) {} // NOLINT

    T* Get() const { return (target_ && life_->alive) ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void Reset() {
        target_ = nullptr;
        life_.reset();
    }

    // Two handles are equal when they lead to the same live object, or are both empty.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T& Checked() const {
        T* target = Get();
        if (!target) {
            throw MissingReference(target_ ? "the object has been destroyed" : "the reference is not set");
        }
        return *target;
    }

    T* target_ = nullptr;
    std::shared_ptr<LifeBlock> life_;
};

} // namespace engine
