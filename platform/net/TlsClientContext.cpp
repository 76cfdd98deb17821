/*
 * Sets up certificate checking for client TLS connections in two stages. Make builds a context
 * with the trusted authorities, and Prepare ties one stream made from such a context to the host
 * it should reach. Prepare must come before the handshake, which is when the name is sent and the
 * checks run.
 */
#include "platform/net/TlsClientContext.h"

#include "platform/engine/Log.h"
#include "platform/net/TlsTrust.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/address.hpp>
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
    // Only a warning: verification stays on, so without the system's store a chain has to lead to
    // an added authority.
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
    SSL* ssl = stream.native_handle();
    bool ip = IsIpAddress(host);
    // SNI carries DNS names only, so an IP address is not sent.
    if (!ip && !SSL_set_tlsext_host_name(ssl, host.c_str())) {
        return "TLS setup failed: the host name cannot be sent";
    }
    // The chain check itself matches the host, against the subjectAltName only: a name that stands only in the
    // subject's common name is no name of the server's (RFC 6125), however old servers did it.
    X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
    X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NEVER_CHECK_SUBJECT);
    // An address is compared with the certificate's IP entries and a name with its DNS entries,
    // hence the two calls.
    bool named = ip ? X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) == 1
                    : X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size()) == 1;
    if (!named) {
        return "TLS setup failed: the host name cannot be checked";
    }
    stream.set_verify_mode(ssl::verify_peer);
    // Only reports and passes OpenSSL's verdict on unchanged; returning true here would accept a
    // refused certificate. The host is copied because the callback outlives this call.
    stream.set_verify_callback([problem = std::move(problem), host](bool preverified, ssl::verify_context& context) {
        if (!preverified) {
            int error = X509_STORE_CTX_get_error(context.native_handle());
            bool wrongHost = error == X509_V_ERR_HOSTNAME_MISMATCH || error == X509_V_ERR_IP_ADDRESS_MISMATCH;
            problem(wrongHost ? "the certificate is not for " + host : X509_verify_cert_error_string(error));
        }
        return preverified;
    });
    return std::nullopt;
}

} // namespace net::TlsClientContext
