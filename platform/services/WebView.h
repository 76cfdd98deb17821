#pragma once

#include "platform/engine/Math.h"

#include <memory>
#include <string>

namespace services {

enum class ScreenEdge { None, Top, Bottom, Left, Right };

// How a page comes in or goes out: faded or not, sliding from or to an edge, over some seconds.
struct WebTransition {
    bool fade = false;
    ScreenEdge edge = ScreenEdge::None;
    float seconds = 0;
};

// One web page shown over the game in a frame (canvas pixels). Destroying the object closes the page. Only
// http and https addresses load; any other is refused with an error in the log (WebAddressProblem).
class WebPage {
public:
    explicit WebPage(engine::Rect frame) : frame_(frame) {}
    virtual ~WebPage() = default;
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    // False, keeping what was loaded before, when the address is refused.
    bool Load(const std::string& address);
    // False when the page could not be put in front of the player.
    bool Show(const WebTransition& transition = {});
    void Hide(const WebTransition& transition = {});

    bool Visible() const { return visible_; }
    const std::string& Address() const { return address_; }
    engine::Rect Frame() const { return frame_; }
    void SetFrame(engine::Rect frame) { frame_ = frame; }

protected:
    // The loaded address is to be shown (after Show, or after Load while visible).
    virtual bool Present(const std::string& address, const WebTransition& transition) = 0;
    virtual void Dismiss(const WebTransition& /*transition*/) {}
    virtual void Refused(const std::string& /*problem*/) {}

private:
    engine::Rect frame_;
    std::string address_;
    bool visible_ = false;
};

// Makes the web pages of the platform.
class WebView {
public:
    virtual ~WebView() = default;
    virtual std::unique_ptr<WebPage> Create(engine::Rect frame) = 0;

    static std::unique_ptr<WebView> MakeDesktop();
};

} // namespace services
