#pragma once

#include "platform/services/FakeService.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services {

struct ShareContent {
    std::string link;
    std::string title;
    std::string description;
    std::string picture; // the address of a picture
};

// Cancelled by the player, failed with an error text, or posted (a post id when the network gives one).
struct ShareResult {
    bool cancelled = false;
    std::string error;
    std::string postId;
};

// Sharing a link on the social network of the social sign-in.
class ShareService {
public:
    virtual ~ShareService() = default;
    virtual void ShareLink(const ShareContent& content, std::function<void(const ShareResult&)> done) = 0;

    static std::unique_ptr<ShareService> MakeDesktop();
};

// A desktop cannot post to the social network: every share answers with an error.
class DesktopShareService : public ShareService {
public:
    static constexpr const char* kNotSupported = "sharing is not supported on this desktop";
    void ShareLink(const ShareContent& content, std::function<void(const ShareResult&)> done) override;
};

// Records every share ("share <link>") with its content and answers with `nextResult`.
class FakeShareService : public ShareService, public FakeService {
public:
    ShareResult nextResult;
    std::vector<ShareContent> shared;

    void ShareLink(const ShareContent& content, std::function<void(const ShareResult&)> done) override {
        Record("share " + content.link);
        shared.push_back(content);
        Respond([result = nextResult, done = std::move(done)] {
            if (done) {
                done(result);
            }
        });
    }
};

} // namespace services
