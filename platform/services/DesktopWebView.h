#pragma once

#include "platform/services/WebView.h"

#include <string>

namespace services {

// A desktop has no page frame inside the game: a page that is shown hands its address to the desktop's browser
// once (through `xdg-open`, started directly with the address as its one argument, never through a shell, and
// with no descriptor of ours but the standard three).
// When the opener cannot be started, the error is logged and Show reports failure.
class DesktopWebView : public WebView {
public:
    explicit DesktopWebView(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
    std::unique_ptr<WebPage> Create(engine::Rect frame) override;

private:
    std::string opener_;
};

} // namespace services
