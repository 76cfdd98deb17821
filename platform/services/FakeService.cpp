/*
 * Keeps the record of calls and runs results at once or in batches.
 */
#include "platform/services/FakeService.h"

#include <algorithm>

namespace services {

void FakeService::DeliverPending() {
    // The batch is moved out first, so a result that calls Respond cannot change the vector being
    // walked.
    auto ready = std::move(pending_);
    pending_.clear();
    for (auto& result : ready) {
        result();
    }
}

bool FakeService::Called(std::string_view call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

void FakeService::Respond(std::function<void()> result) {
    if (!result) {
        return;
    }
    if (holdResults) {
        pending_.push_back(std::move(result));
    } else {
        result();
    }
}

} // namespace services
