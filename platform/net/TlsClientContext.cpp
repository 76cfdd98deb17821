#include "platform/net/TlsClientContext.h"

#include "platform/engine/Log.h"
#include "platform/net/TlsTrust.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/ssl/verify_context.hpp>
#include <boost/asio/ssl/verify_mode.hpp>

#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <utility>

namespace net::TlsClientContext {

namespace asio = boost::asio;
namespace ssl = asio::ssl;

namespace {

bool IsIpAddress(const std::string& host) {
    boost::system::error_code ec;
    asio::ip::make_address(host, ec);
    return !ec;
}

} // namespace

ssl::context Make(std::string_view user) {
    ssl::context context(ssl::context::tls_client);
    boost::system::error_code ec;
    context.set_default_verify_paths(ec);
    if (ec) {
        engine::Log::Warning(std::string(user) + ": the system trust store is not readable: " + ec.message());
    }
    for (const std::string& pem : TlsTrust::AddedPems()) {
        context.add_certificate_authority(asio::buffer(pem), ec);
        if (ec) {
            engine::Log::Warning(std::string(user) + ": an added certificate authority was refused: " + ec.message());
        }
    }
    context.set_verify_mode(ssl::verify_peer);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    return context;
}

std::optional<std::string> Prepare(boost::beast::ssl_stream<boost::beast::tcp_stream>& stream, const std::string& host,
                                   std::function<void(std::string problem)> problem) {
    if (!IsIpAddress(host) && !SSL_set_tlsext_host_name(stream.native_handle(), host.c_str())) {
        return "TLS setup failed: the host name cannot be sent";
    }
    stream.set_verify_mode(ssl::verify_peer);
    stream.set_verify_callback([problem = std::move(problem), host, check = ssl::host_name_verification(host)](
                                   bool preverified, ssl::verify_context& context) {
        if (!preverified) {
            X509_STORE_CTX* store = context.native_handle();
            problem(X509_verify_cert_error_string(X509_STORE_CTX_get_error(store)));
            return false;
        }
        if (!check(preverified, context)) {
            problem("the certificate is not for " + host);
            return false;
        }
        return true;
    });
    return std::nullopt;
}

} // namespace net::TlsClientContext
