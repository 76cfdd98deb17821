#pragma once

#include <string>
#include <sys/types.h>

namespace storetest {

// A dbus-daemon of the test's own on a socket in `folder`. Available() is false when the machine has no
// dbus-daemon; the daemon ends with the object.
class PrivateSessionBus {
public:
    // What the bus can start when a call asks for the Secret Service's name.
    enum class SecretService {
        None,
        // A program that starts and never takes the name, so a call waits for it until its deadline: a keyring
        // that can be started but never answers. It ends with the object too.
        NeverAnswers,
    };

    explicit PrivateSessionBus(const std::string& folder, SecretService secrets = SecretService::None);
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool Available() const { return !address_.empty(); }
    const std::string& Address() const { return address_; }

private:
    pid_t pid_ = -1;
    std::string address_;
    std::string servicePidFile_; // where the started program writes its process id
};

} // namespace storetest
