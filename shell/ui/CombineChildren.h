#pragma once

#include "platform/engine/Component.h"

namespace shell {

// At its first frame merges the meshes below it that are drawn with one material each: per material, one child
// "Combined mesh" at this object's origin holds them all, moved by their place relative to this object, and
// their own renderers are removed.
class CombineChildren : public engine::Component {
public:
    static constexpr const char* kCombinedName = "Combined mesh";

protected:
    void Start() override;
};

} // namespace shell
