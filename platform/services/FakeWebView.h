#pragma once

#include "platform/services/FakeService.h"
#include "platform/services/WebView.h"

#include <memory>
#include <vector>

namespace services {

// Web pages for tests. Every page's life is recorded in PageCalls: "create 0 0 1728 1080", "show <address>"
// (with " fade" when faded in), "hide", "refuse: <why>", "destroy". Addresses are checked as on the desktop;
// `presentFails`, read when a page is made, makes its Show report failure.
class FakeWebView : public WebView, public FakeService {
public:
    FakeWebView() : log_(std::make_shared<std::vector<std::string>>()) {}
    std::unique_ptr<WebPage> Create(engine::Rect frame) override;

    // The calls of every page, in order, beside the view's own `calls`.
    const std::vector<std::string>& PageCalls() const { return *log_; }
    bool presentFails = false;

private:
    std::shared_ptr<std::vector<std::string>> log_; // shared with pages, which may outlive the view
};

} // namespace services
