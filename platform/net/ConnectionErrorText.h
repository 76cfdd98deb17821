#pragma once

// Only .cpp files of platform/net include this header: it brings Boost.System with it.

#include <boost/system/error_code.hpp>

#include <string>

namespace net {

// A readable text for a failed step of a client connection (name lookup, connect, TLS, HTTP or WebSocket).
// `certificateProblem` is what the certificate check found, if it ran; it explains a refused certificate.
std::string ConnectionErrorText(const boost::system::error_code& ec, const std::string& certificateProblem = {});

} // namespace net
