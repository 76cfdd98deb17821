#pragma once

#include <string>
#include <sys/types.h>

namespace storetest {

// A dbus-daemon of the test's own on a socket in `folder`, with no services it could start. Available() is false
// when the machine has no dbus-daemon; the daemon ends with the object.
class PrivateSessionBus {
public:
    explicit PrivateSessionBus(const std::string& folder);
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool Available() const { return !address_.empty(); }
    const std::string& Address() const { return address_; }

private:
    pid_t pid_ = -1;
    std::string address_;
};

} // namespace storetest
