/*
 * Writes what happens to web pages into one list shared by the view and its pages, so the order
 * across several pages can be checked.
 */
#include "platform/services/FakeWebView.h"

namespace services {
namespace {

std::string Number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

class FakeWebPage : public WebPage {
public:
    FakeWebPage(engine::Rect frame, std::shared_ptr<std::vector<std::string>> log, bool presentFails)
        : WebPage(frame), log_(std::move(log)), presentFails_(presentFails) {}
    ~FakeWebPage() override { log_->push_back("destroy"); }

protected:
    // The attempt is recorded even when it is set to fail.
    bool Present(const std::string& address, const WebTransition& transition) override {
        log_->push_back("show " + address + (transition.fade ? " fade" : ""));
        return !presentFails_;
    }
    void Dismiss(const WebTransition& transition) override {
        log_->push_back(std::string("hide") + (transition.fade ? " fade" : ""));
    }
    void Refused(const std::string& problem) override { log_->push_back("refuse: " + problem); }

private:
    std::shared_ptr<std::vector<std::string>> log_;
    bool presentFails_;
};

} // namespace

std::unique_ptr<WebPage> FakeWebView::Create(engine::Rect frame) {
    std::string call =
        "create " + Number(frame.x) + " " + Number(frame.y) + " " + Number(frame.width) + " " + Number(frame.height);
    // Creation goes into both lists, the view's own calls and the shared page log.
    Record(call);
    log_->push_back(call);
    return std::make_unique<FakeWebPage>(frame, log_, presentFails);
}

} // namespace services
