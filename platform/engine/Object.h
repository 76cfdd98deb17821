#pragma once

#include <memory>

namespace engine {

// The liveness of one scene object, shared by every handle to it. It outlives the object it describes, so a
// handle can always ask whether its target is still there.
struct LifeBlock {
    bool alive = true;
};

// Base of nodes and components: anything a `Ref` may point at.
class Object {
public:
    Object() : life_(std::make_shared<LifeBlock>()) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False from the moment the object is destroyed (at the end of the frame for Destroy, at once for
    // DestroyImmediate), even though its memory lives on until the frame is over.
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<LifeBlock>& Life() const { return life_; }

protected:
    void MarkDestroyed() { life_->alive = false; }

private:
    std::shared_ptr<LifeBlock> life_;
};

} // namespace engine
