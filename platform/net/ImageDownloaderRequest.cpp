#include "platform/net/ImageDownloaderRequest.h"

#include "platform/net/HttpSettings.h"
#include "platform/net/ImageDownloaderUrl.h"
#include "platform/net/TlsTrust.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <cctype>
#include <memory>
#include <optional>

namespace net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using beast::error_code;

constexpr size_t kHeaderLimit = 16 * 1024;

// Basic credentials for the proxy.
std::string Base64(std::string_view data) {
    std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    out.resize(static_cast<size_t>(written));
    return out;
}

// A value that goes into a request header carries no line break.
std::string WithoutControls(std::string value) {
    for (char& c : value) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = ' ';
        }
    }
    return value;
}

std::optional<std::string> ProxyFault(const ProxySettings& proxy) {
    if (proxy.host.empty() || proxy.port == 0) {
        return "the proxy settings lack a host or a port";
    }
    if (proxy.user.find(':') != std::string::npos) {
        return "the proxy user name holds ':'";
    }
    for (char c : proxy.host) {
        bool fits = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == ':';
        if (!fits) {
            return "the proxy host name holds a character a host name cannot";
        }
    }
    return std::nullopt;
}

std::string Readable(const error_code& ec, const std::string& certificateProblem) {
    if (!certificateProblem.empty()) {
        return "certificate verify failed (" + certificateProblem + ")";
    }
    if (ec == asio::error::connection_refused) {
        return "connection refused";
    }
    if (ec == asio::error::host_not_found || ec == asio::error::host_not_found_try_again) {
        return "host not found";
    }
    if (ec == asio::error::eof || ec == ssl::error::stream_truncated || ec == http::error::end_of_stream) {
        return "connection closed by the server";
    }
    if (ec == asio::error::connection_reset) {
        return "connection reset by the server";
    }
    return ec.message();
}

// One download, step by step on the network thread: resolve, connect, (tunnel), (TLS), request, response, and
// again from the top for each redirect. Every step checks `done_` first: a deadline or a failure ends it once.
class ImageDownloaderRequest : public std::enable_shared_from_this<ImageDownloaderRequest> {
public:
    ImageDownloaderRequest(asio::io_context& io, std::string url, ImageDownloadOptions options,
                           std::function<void(DownloadedImage)> finish)
        : io_(io), options_(options), finish_(std::move(finish)), resolver_(io), deadline_(io) {
        result_.url = std::move(url);
    }

    void Begin() {
        userAgent_ = WithoutControls(HttpSettings::UserAgent());
        proxy_ = HttpSettings::Proxy();
        if (proxy_) {
            if (auto fault = ProxyFault(*proxy_)) {
                return Fail(*fault);
            }
        }
        deadline_.expires_after(options_.timeout);
        deadline_.async_wait([self = shared_from_this()](error_code ec) {
            if (!ec) {
                self->Fail("timed out after " + std::to_string(self->options_.timeout.count()) + " ms");
            }
        });
        Go(result_.url);
    }

private:
    // A fresh connection to an address: the first one, or where a redirect leads.
    void Go(const std::string& address) {
        std::string problem;
        auto url = ImageDownloaderUrl::Parse(address, &problem);
        if (!url) {
            return Fail(problem);
        }
        url_ = std::move(*url);
        result_.finalUrl = ImageDownloaderUrl::Format(url_);
        Disconnect();
        const std::string& host = proxy_ ? proxy_->host : url_.host;
        uint16_t port = proxy_ ? proxy_->port : url_.port;
        resolver_.async_resolve(host, std::to_string(port),
                                [self = shared_from_this()](error_code ec, tcp::resolver::results_type results) {
                                    self->OnResolve(ec, std::move(results));
                                });
    }

    void OnResolve(error_code ec, tcp::resolver::results_type results) {
        if (done_) {
            return;
        }
        if (ec) {
            return Fail("cannot resolve " + (proxy_ ? "the proxy " + proxy_->host : url_.host), ec);
        }
        MakeStream();
        Tcp().async_connect(results,
                            [self = shared_from_this()](error_code ec, const tcp::endpoint&) { self->OnConnect(ec); });
    }

    void MakeStream() {
        plain_.reset();
        tls_.reset();
        if (!url_.tls) {
            plain_.emplace(io_);
            return;
        }
        tlsContext_.emplace(ssl::context::tls_client);
        error_code ignored;
        tlsContext_->set_default_verify_paths(ignored);
        for (const std::string& pem : TlsTrust::AddedPems()) {
            tlsContext_->add_certificate_authority(asio::buffer(pem), ignored);
        }
        tlsContext_->set_verify_mode(ssl::verify_peer);
        SSL_CTX_set_min_proto_version(tlsContext_->native_handle(), TLS1_2_VERSION);
        tls_.emplace(io_, *tlsContext_);
    }

    beast::tcp_stream& Tcp() { return tls_ ? tls_->next_layer() : *plain_; }

    void OnConnect(error_code ec) {
        if (done_) {
            return;
        }
        if (ec) {
            return Fail(proxy_ ? "cannot connect to the proxy" : "cannot connect to " + url_.HostHeader(), ec);
        }
        if (proxy_) {
            return AskTunnel();
        }
        Secure();
    }

    // The proxy opens a tunnel to the server; what follows goes through it as if connected directly.
    void AskTunnel() {
        std::string authority = url_.host.find(':') != std::string::npos ? "[" + url_.host + "]" : url_.host;
        authority += ":" + std::to_string(url_.port);
        tunnelRequest_ = {http::verb::connect, authority, 11};
        tunnelRequest_.set(http::field::host, authority);
        tunnelRequest_.set(http::field::user_agent, userAgent_);
        if (!proxy_->user.empty() || !proxy_->password.empty()) {
            tunnelRequest_.set(http::field::proxy_authorization,
                               "Basic " + Base64(proxy_->user + ":" + proxy_->password));
        }
        http::async_write(Tcp(), tunnelRequest_, [self = shared_from_this()](error_code ec, size_t) {
            self->tunnelRequest_ = {}; // the credentials are not kept longer than needed
            if (self->done_) {
                return;
            }
            if (ec) {
                return self->Fail("the proxy tunnel failed", ec);
            }
            self->ReadTunnelAnswer();
        });
    }

    void ReadTunnelAnswer() {
        tunnelAnswer_.emplace();
        tunnelAnswer_->skip(true); // a CONNECT answer has no body; the tunnel starts right after the header
        http::async_read(Tcp(), buffer_, *tunnelAnswer_, [self = shared_from_this()](error_code ec, size_t) {
            if (self->done_) {
                return;
            }
            if (ec) {
                return self->Fail("the proxy tunnel failed", ec);
            }
            unsigned status = self->tunnelAnswer_->get().result_int();
            if (status < 200 || status > 299) {
                return self->Fail("the proxy refused the tunnel: " + std::to_string(status));
            }
            if (self->buffer_.size() != 0) {
                return self->Fail("the proxy sent data before the tunnel was open");
            }
            self->Secure();
        });
    }

    // TLS for https, with the server's name sent (SNI) and checked against its certificate.
    void Secure() {
        if (!tls_) {
            return Ask();
        }
        error_code ec;
        asio::ip::make_address(url_.host, ec);
        bool ipAddress = !ec;
        if (!ipAddress && !SSL_set_tlsext_host_name(tls_->native_handle(), url_.host.c_str())) {
            return Fail("TLS setup failed: the host name cannot be sent");
        }
        tls_->set_verify_callback([self = weak_from_this(), check = ssl::host_name_verification(url_.host)](
                                      bool preverified, ssl::verify_context& context) {
            auto request = self.lock();
            if (!preverified) {
                if (request) {
                    X509_STORE_CTX* store = context.native_handle();
                    request->certificateProblem_ = X509_verify_cert_error_string(X509_STORE_CTX_get_error(store));
                }
                return false;
            }
            if (!check(preverified, context)) {
                if (request) {
                    request->certificateProblem_ = "the certificate is not for " + request->url_.host;
                }
                return false;
            }
            return true;
        });
        tls_->async_handshake(ssl::stream_base::client, [self = shared_from_this()](error_code ec) {
            if (self->done_) {
                return;
            }
            if (ec) {
                return self->Fail("TLS handshake with " + self->url_.HostHeader() + " failed", ec);
            }
            self->Ask();
        });
    }

    void Ask() {
        request_ = {http::verb::get, url_.target, 11};
        request_.set(http::field::host, url_.HostHeader());
        request_.set(http::field::user_agent, userAgent_);
        request_.set(http::field::accept, "image/*");
        request_.set(http::field::connection, "close");
        auto written = [self = shared_from_this()](error_code ec, size_t) {
            if (self->done_) {
                return;
            }
            if (ec) {
                return self->Fail("sending the request failed", ec);
            }
            self->ReadAnswer();
        };
        if (tls_) {
            http::async_write(*tls_, request_, std::move(written));
        } else {
            http::async_write(*plain_, request_, std::move(written));
        }
    }

    void ReadAnswer() {
        answer_.emplace();
        answer_->header_limit(kHeaderLimit);
        answer_->body_limit(options_.maxBytes);
        auto read = [self = shared_from_this()](error_code ec, size_t) { self->OnAnswer(ec); };
        if (tls_) {
            http::async_read(*tls_, buffer_, *answer_, std::move(read));
        } else {
            http::async_read(*plain_, buffer_, *answer_, std::move(read));
        }
    }

    void OnAnswer(error_code ec) {
        if (done_) {
            return;
        }
        if (ec == http::error::body_limit) {
            return Fail("the picture is larger than " + std::to_string(options_.maxBytes) + " bytes");
        }
        if (ec == http::error::header_limit) {
            return Fail("the answer's header is too large");
        }
        if (ec) {
            return Fail("reading the answer failed", ec);
        }
        auto& answer = answer_->get();
        unsigned status = answer.result_int();
        if (status >= 300 && status < 400 && status != 304) {
            return Redirect(answer[http::field::location]);
        }
        if (status != 200) {
            return Fail("the server answered " + std::to_string(status) + " " + std::string(answer.reason()));
        }
        result_.bytes = std::move(answer.body());
        Succeed();
    }

    void Redirect(std::string_view location) {
        if (redirects_ >= options_.maxRedirects) {
            return Fail("more than " + std::to_string(options_.maxRedirects) + " redirects");
        }
        ++redirects_;
        std::string problem;
        auto next = ImageDownloaderUrl::Resolve(url_, location, &problem);
        if (!next) {
            return Fail(problem);
        }
        buffer_.consume(buffer_.size());
        Go(*next);
    }

    void Disconnect() {
        if (plain_ || tls_) {
            beast::close_socket(Tcp());
        }
    }

    void Fail(const std::string& what, const error_code& ec) { Fail(what + ": " + Readable(ec, certificateProblem_)); }

    void Fail(std::string error) {
        if (done_) {
            return;
        }
        result_.error = std::move(error);
        result_.bytes.clear();
        End();
    }

    void Succeed() {
        if (!done_) {
            End();
        }
    }

    void End() {
        done_ = true;
        deadline_.cancel();
        resolver_.cancel();
        Disconnect();
        finish_(std::move(result_));
    }

    asio::io_context& io_;
    ImageDownloadOptions options_;
    std::function<void(DownloadedImage)> finish_;
    DownloadedImage result_;
    std::string userAgent_;
    std::optional<ProxySettings> proxy_;
    WebSocketUrl url_;
    int redirects_ = 0;
    bool done_ = false;
    std::string certificateProblem_;

    tcp::resolver resolver_;
    asio::steady_timer deadline_;
    std::optional<ssl::context> tlsContext_;
    std::optional<beast::tcp_stream> plain_;
    std::optional<beast::ssl_stream<beast::tcp_stream>> tls_;
    beast::flat_buffer buffer_;
    http::request<http::empty_body> tunnelRequest_;
    std::optional<http::response_parser<http::empty_body>> tunnelAnswer_;
    http::request<http::empty_body> request_;
    std::optional<http::response_parser<http::vector_body<uint8_t>>> answer_;
};

} // namespace

void StartImageDownload(asio::io_context& io, std::string url, ImageDownloadOptions options,
                        std::function<void(DownloadedImage)> finish) {
    auto request = std::make_shared<ImageDownloaderRequest>(io, std::move(url), options, std::move(finish));
    asio::post(io, [request] { request->Begin(); });
}

} // namespace net
