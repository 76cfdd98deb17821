#pragma once

#include "platform/engine/Component.h"

namespace shell {

// What the start scene needs of the sign-in popup, which lives with the account screens: it is shown once the
// loading bar is full.
class SignInPopup : public engine::Component {
public:
    virtual void Show() = 0;
};

} // namespace shell
