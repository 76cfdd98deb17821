#pragma once

#include <memory>

namespace services {

// The store's in-app review prompt. Only a request: whether and how the store shows it is the store's, and no
// answer comes back.
class ReviewPrompt {
public:
    virtual ~ReviewPrompt() = default;
    virtual void RequestReview() = 0;

    static std::unique_ptr<ReviewPrompt> MakeDesktop();
};

// A desktop has no store to review in: the request is logged.
class DesktopReviewPrompt : public ReviewPrompt {
public:
    void RequestReview() override;
};

// Counts the requests.
class FakeReviewPrompt : public ReviewPrompt {
public:
    int requests = 0;
    void RequestReview() override { ++requests; }
};

} // namespace services
