#include "platform/net/HttpProxyTunnel.h"

#include "platform/net/Base64.h"

#include <boost/beast/http/field.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/verb.hpp>
#include <boost/beast/http/write.hpp>

#include <cctype>
#include <utility>

namespace net {

namespace http = boost::beast::http;
using boost::beast::error_code;

namespace {

HttpProxyTunnel::Outcome Failed(error_code ec) {
    HttpProxyTunnel::Outcome outcome;
    outcome.error = ec;
    return outcome;
}

} // namespace

std::optional<std::string> HttpProxyTunnel::Problem(const ProxySettings& proxy) {
    if (proxy.host.empty() || proxy.port == 0) {
        return "proxy settings lack a host or a port";
    }
    if (proxy.user.find(':') != std::string::npos) {
        return "proxy user name must not contain ':'"; // Basic credentials could not tell it from the password
    }
    for (char c : proxy.host) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.' && c != '_' && c != ':') {
            return "proxy host name holds a character a host name cannot";
        }
    }
    return std::nullopt;
}

void HttpProxyTunnel::Open(boost::beast::tcp_stream& stream, const std::string& host, uint16_t port,
                           const ProxySettings& proxy, const std::string& userAgent, Done done) {
    std::string authority = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    authority += ":" + std::to_string(port);
    request_ = {http::verb::connect, authority, 11};
    request_.set(http::field::host, authority);
    request_.set(http::field::user_agent, userAgent);
    if (!proxy.user.empty() || !proxy.password.empty()) {
        request_.set(http::field::proxy_authorization, "Basic " + Base64(proxy.user + ":" + proxy.password));
    }
    http::async_write(stream, request_, [this, &stream, done = std::move(done)](error_code ec, size_t) mutable {
        request_ = {}; // the credentials are not kept longer than needed
        if (ec) {
            return done(Failed(ec));
        }
        ReadAnswer(stream, std::move(done));
    });
}

void HttpProxyTunnel::ReadAnswer(boost::beast::tcp_stream& stream, Done done) {
    buffer_.consume(buffer_.size());
    answer_.emplace();
    answer_->skip(true); // a CONNECT answer has no body; the tunnel starts right after the header
    http::async_read(stream, buffer_, *answer_, [this, done = std::move(done)](error_code ec, size_t) {
        if (ec) {
            return done(Failed(ec));
        }
        const auto& answer = answer_->get();
        Outcome outcome;
        outcome.status = answer.result_int();
        outcome.reason = std::string(answer.reason());
        outcome.earlyData = buffer_.size() != 0;
        done(outcome);
    });
}

} // namespace net
