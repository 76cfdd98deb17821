/*
 * Answers a screenshot request with a logged warning and false, and writes no file.
 */
#include "platform/render/HeadlessRenderer.h"

#include "platform/engine/Log.h"

namespace render {

bool HeadlessRenderer::Screenshot(const std::string& path) {
    engine::Log::Warning("No screenshot written to " + path + ": the headless renderer draws nothing");
    return false;
}

} // namespace render
