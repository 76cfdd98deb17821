#pragma once

#include "platform/render/Renderer.h"

namespace render {

// Draws nothing and has no events: tests and runs without any drawing. The texts keep the deterministic font
// metrics, so every size is computable by hand.
class HeadlessRenderer final : public Renderer {
public:
    bool PollEvents() override { return true; }
    void Present() override {}
    bool Screenshot(const std::string& path) override;
    bool HasWindow() const override { return false; }
};

} // namespace render
