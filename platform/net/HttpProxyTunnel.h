#pragma once

// Only .cpp files of platform/net include this header: it brings Beast with it.

#include "platform/net/HttpSettings.h"

#include <boost/beast/core/error.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace net {

// The CONNECT step of a connection through an HTTP proxy: asks the proxy for a tunnel to host:port (with Basic
// credentials when the settings have any) and reads its answer. Once it reports an open tunnel, the stream
// carries the conversation with the server as if connected directly. The owner keeps it alive while the step
// runs and may run it again on a fresh stream.
class HttpProxyTunnel {
public:
    // What is wrong with proxy settings, or nothing. Checked before anything is sent.
    static std::optional<std::string> Problem(const ProxySettings& proxy);

    struct Outcome {
        boost::beast::error_code error; // writing the request or reading the answer failed
        unsigned status = 0;            // the proxy's answer, when it came
        std::string reason;             // its reason phrase
        bool earlyData = false;         // the proxy sent bytes past its answer, before the tunnel was open

        bool Refused() const { return !error && (status < 200 || status > 299); }
    };
    using Done = std::function<void(const Outcome&)>;

    // `userAgent` must already be safe for a header. `done` runs once, on the stream's executor.
    void Open(boost::beast::tcp_stream& stream, const std::string& host, uint16_t port, const ProxySettings& proxy,
              const std::string& userAgent, Done done);

private:
    void ReadAnswer(boost::beast::tcp_stream& stream, Done done);

    boost::beast::http::request<boost::beast::http::empty_body> request_;
    std::optional<boost::beast::http::response_parser<boost::beast::http::empty_body>> answer_;
    boost::beast::flat_buffer buffer_;
};

} // namespace net
