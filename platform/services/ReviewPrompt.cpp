#include "platform/services/ReviewPrompt.h"

#include "platform/engine/Log.h"

namespace services {

void DesktopReviewPrompt::RequestReview() {
    engine::Log::Info("ReviewPrompt: a store review was requested; a desktop has no store to show it");
}

std::unique_ptr<ReviewPrompt> ReviewPrompt::MakeDesktop() {
    return std::make_unique<DesktopReviewPrompt>();
}

} // namespace services
