#pragma once

#include <string>

namespace core {

// What the client says about itself when it connects: the parts of the connection's user agent. NetworkHub
// hands the same texts to the screens.
class ClientIdentity {
public:
    ClientIdentity() = delete;

    static std::string AppVersion();
    // "android": the platform the server knows this client as.
    static std::string PlatformName();
    // Whether the client runs inside the engine's editor; never here.
    static bool IsEditor();
    static std::string DeviceModel();
    static std::string OperatingSystem();
};

} // namespace core
