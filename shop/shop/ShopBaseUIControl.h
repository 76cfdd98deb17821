#pragma once

#include "platform/engine/Component.h"

namespace shop {

// The base of the shop popup's tab panels.
class ShopBaseUIControl : public engine::Component {
public:
    // Once, when the shop popup is first shown.
    virtual void InitData() {}
    virtual void Show() = 0;
    virtual void Close() = 0;
    // After a lost connection, so that a panel can register its listeners anew.
    virtual void RegisterListenerAgain() {}
};

} // namespace shop
