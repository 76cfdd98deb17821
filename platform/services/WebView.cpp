/*
 * Keeps address and visibility apart, so Load and Show may come in either order and the later one
 * calls Present.
 */
#include "platform/services/WebView.h"

#include "platform/engine/Log.h"
#include "platform/services/WebAddress.h"

namespace services {

bool WebPage::Load(const std::string& address) {
    if (std::optional<std::string> problem = WebAddressProblem(address)) {
        engine::Log::Error("WebView: refused to load an address: " + *problem);
        Refused(*problem);
        return false;
    }
    address_ = address;
    // While hidden, success means only that the address was accepted; Present runs at the next
    // Show.
    return !visible_ || Present(address_, {});
}

bool WebPage::Show(const WebTransition& transition) {
    visible_ = true;
    return address_.empty() || Present(address_, transition);
}

void WebPage::Hide(const WebTransition& transition) {
    if (visible_) {
        visible_ = false;
        Dismiss(transition);
    }
}

} // namespace services
