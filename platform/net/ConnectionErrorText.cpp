#include "platform/net/ConnectionErrorText.h"

#include <boost/asio/error.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/error.hpp>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <cctype>

namespace net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;

bool IsCertificateVerifyFailure(const boost::system::error_code& ec) {
    return ec.category() == asio::error::get_ssl_category() &&
           ERR_GET_REASON(static_cast<unsigned long>(ec.value())) == SSL_R_CERTIFICATE_VERIFY_FAILED;
}

std::string LowerFirst(std::string text) {
    if (!text.empty()) {
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    }
    return text;
}

} // namespace

std::string ConnectionErrorText(const boost::system::error_code& ec, const std::string& certificateProblem) {
    if (ec == asio::error::connection_refused) {
        return "connection refused";
    }
    if (ec == beast::error::timeout) {
        return "timed out";
    }
    if (ec == asio::error::host_not_found || ec == asio::error::host_not_found_try_again) {
        return "host not found";
    }
    if (ec == asio::error::eof || ec == asio::ssl::error::stream_truncated || ec == beast::http::error::end_of_stream) {
        return "connection closed by the server";
    }
    if (ec == asio::error::connection_reset) {
        return "connection reset by the server";
    }
    if (IsCertificateVerifyFailure(ec)) {
        return certificateProblem.empty() ? "certificate verify failed"
                                          : "certificate verify failed (" + certificateProblem + ")";
    }
    return LowerFirst(ec.message());
}

} // namespace net
