#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace testsupport {

// A tiny HTTP CONNECT proxy on 127.0.0.1 with an ephemeral port and its own thread, for tests of the proxy road.
// It wants Basic credentials of the given user and password, tunnels only to 127.0.0.1 / localhost, and answers
// 407 to wrong or missing credentials.
class ConnectProxy {
public:
    ConnectProxy(std::string user, std::string password);
    ~ConnectProxy();
    ConnectProxy(const ConnectProxy&) = delete;
    ConnectProxy& operator=(const ConnectProxy&) = delete;

    uint16_t Port() const;

    int TunnelsOpened() const;
    int Refused() const;
    // The host:port of the latest CONNECT request.
    std::string LastTarget() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace testsupport
