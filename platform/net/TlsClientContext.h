#pragma once

// Only .cpp files of platform/net include this header: it brings Asio's TLS with it.

#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace net {

// The TLS side of every client connection of the engine.
namespace TlsClientContext {

// A client context that trusts the system's store plus the authorities added to TlsTrust, verifies the peer and
// speaks TLS 1.2 or later. `user` names the connection kind in the warnings of a store that cannot be read.
boost::asio::ssl::context Make(std::string_view user);

// Readies a stream for its handshake with `host`: sends the name (SNI) unless it is an IP address, and refuses a
// certificate whose chain fails or whose subjectAltName does not name `host` (the subject is never read). `problem` hears, on the stream's thread, why a
// certificate was refused; it must stay callable as long as the stream lives. Returns the reason when the stream
// cannot be readied.
std::optional<std::string> Prepare(boost::beast::ssl_stream<boost::beast::tcp_stream>& stream, const std::string& host,
                                   std::function<void(std::string problem)> problem);

} // namespace TlsClientContext
} // namespace net
