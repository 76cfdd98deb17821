/*
 * Carries one picture download from address to result as a chain of asynchronous steps, each
 * started by the handler of the one before. Go opens a connection for an address, and the chain
 * runs through OnResolve, OnConnect, Secure and Ask to OnAnswer, which succeeds, fails or sends
 * Redirect back to Go with the next address. The handlers hold a shared pointer to the request, so
 * it lives until the last of them has run. Failures and success alike meet in End, which sets
 * `done_`, stops what is still pending and hands the result to `finish_`.
 */
#include "platform/net/ImageDownloaderRequest.h"

#include "platform/net/ConnectionErrorText.h"
#include "platform/net/HeaderText.h"
#include "platform/net/HttpProxyTunnel.h"
#include "platform/net/HttpSettings.h"
#include "platform/net/ImageDownloaderUrl.h"
#include "platform/net/TlsClientContext.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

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

// 16384 bytes of answer header at most; past that the parser reports header_limit, which OnAnswer
// turns into its own message.
constexpr size_t kHeaderLimit = 16 * 1024;

// One download, step by step on the network thread: resolve, connect, (tunnel), (TLS), request, response, and
// again from the top for each redirect. Every step checks `done_` first: a deadline or a failure ends it once.
class ImageDownloaderRequest : public std::enable_shared_from_this<ImageDownloaderRequest> {
public:
    ImageDownloaderRequest(asio::io_context& io, std::string url, ImageDownloadOptions options,
                           std::function<void(DownloadedImage)> finish)
        : io_(io), options_(options), finish_(std::move(finish)), resolver_(io), deadline_(io) {
        result_.url = std::move(url);
    }

    // Needs a shared_ptr to the request to exist already, because the timer's handler takes
    // shared_from_this; that is why this work is not in the constructor.
    void Begin() {
        userAgent_ = HeaderSafe(HttpSettings::UserAgent());
        proxy_ = HttpSettings::Proxy();
        if (proxy_) {
            if (auto fault = HttpProxyTunnel::Problem(*proxy_)) {
                return Fail(*fault);
            }
        }
        // Armed once here and not in Go, so all hops draw on the same time: with 15000 ms, a first
        // hop that takes 6000 leaves 9000 for the rest.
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
        // Rewritten on each hop, so after a failure it names the last address that parsed.
        result_.finalUrl = ImageDownloaderUrl::Format(url_);
        // Closes the socket of the hop before, if there was one; the stream object itself stays
        // until MakeStream replaces it.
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
            // With a proxy only the proxy's name is looked up here; the server's name goes to the
            // tunnel as text.
            return Fail("cannot resolve " + (proxy_ ? "the proxy " + proxy_->host : url_.host), ec);
        }
        MakeStream();
        Tcp().async_connect(results,
                            [self = shared_from_this()](error_code ec, const tcp::endpoint&) { self->OnConnect(ec); });
    }

    // Leaves exactly one of `plain_` and `tls_` set, which Tcp, Ask and ReadAnswer rely on to pick
    // the stream. The scheme of the address decides, also when the TCP connection leads to a
    // proxy.
    void MakeStream() {
        plain_.reset();
        tls_.reset();
        if (!url_.tls) {
            plain_.emplace(io_);
            return;
        }
        tlsContext_.emplace(TlsClientContext::Make("Image downloader"));
        tls_.emplace(io_, *tlsContext_);
    }

    // The TCP layer under whichever stream is in use. One of them must exist, so Disconnect checks
    // for that before it calls this.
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
        // Plain http takes the tunnel too, so Ask can send the same request whether or not there
        // is a proxy.
        tunnel_.Open(Tcp(), url_.host, url_.port, *proxy_, userAgent_,
                     [self = shared_from_this()](const HttpProxyTunnel::Outcome& outcome) { self->OnTunnel(outcome); });
    }

    void OnTunnel(const HttpProxyTunnel::Outcome& outcome) {
        if (done_) {
            return;
        }
        if (outcome.error) {
            return Fail("the proxy tunnel failed", outcome.error);
        }
        if (outcome.Refused()) {
            return Fail("the proxy refused the tunnel: " + std::to_string(outcome.status));
        }
        if (outcome.earlyData) {
            return Fail("the proxy sent data before the tunnel was open");
        }
        Secure();
    }

    // TLS for https, with the server's name sent (SNI) and checked against its certificate.
    void Secure() {
        if (!tls_) {
            return Ask();
        }
        // The stream holds the callback: a weak handle, or the request would keep itself alive.
        auto problem = TlsClientContext::Prepare(*tls_, url_.host, [self = weak_from_this()](std::string detail) {
            if (auto request = self.lock()) {
                request->certificateProblem_ = std::move(detail);
            }
        });
        if (problem) {
            return Fail(*problem);
        }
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
        // HTTP/1.1, with "close" because each hop has a connection of its own and none is reused.
        // The request is a member since it must outlive the asynchronous write.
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
        // A parser reads a single message, so each hop gets a new one, with its limits set before
        // reading starts. The whole body is read before the status is looked at, so `maxBytes`
        // also bounds the bodies of redirects and error answers.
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
        // 304 answers a conditional request and leads nowhere, so it falls through to the failure
        // below, as does any other status but 200. A 302 goes to Redirect; without a Location
        // header it passes an empty text, which Resolve refuses.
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
        // With `maxRedirects` 3 the count is 0, 1 and 2 for the redirects that are followed, and
        // the fourth fails; with 0 the first one fails.
        if (redirects_ >= options_.maxRedirects) {
            return Fail("more than " + std::to_string(options_.maxRedirects) + " redirects");
        }
        ++redirects_;
        std::string problem;
        // `location` points into `answer_`, which stays untouched until the next ReadAnswer;
        // Resolve returns a string of its own.
        auto next = ImageDownloaderUrl::Resolve(url_, location, &problem);
        // Parsed here, before Go does it again, because the check below needs to know whether the
        // target is https. Whichever of the two calls refuses fills `problem`.
        auto target = next ? ImageDownloaderUrl::Parse(*next, &problem) : std::nullopt;
        if (!target) {
            return Fail(problem);
        }
        // What was asked for over https is never fetched in the clear.
        if (url_.tls && !target->tls) {
            return Fail("refused a redirect from https to http");
        }
        // Bytes left over from the old connection would otherwise be read as the start of the next
        // answer.
        buffer_.consume(buffer_.size());
        Go(*next);
    }

    void Disconnect() {
        // Neither stream exists when the request ends before its first connection, for instance on
        // a malformed address.
        if (plain_ || tls_) {
            beast::close_socket(Tcp());
        }
    }

    void Fail(const std::string& what, const error_code& ec) {
        Fail(what + ": " + ConnectionErrorText(ec, certificateProblem_));
    }

    void Fail(std::string error) {
        // A timer that had already expired when End cancelled it still runs its handler without an
        // error; this check keeps it from ending the download twice.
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

    // `done_` is set first, so that the handlers woken by the cancelled lookup and the closed
    // socket see it and return. `result_` is moved out at the end and must not be read afterwards.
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
    // The address of the current hop, the base for a relative redirect; its `tls` means https
    // here.
    WebSocketUrl url_;
    int redirects_ = 0;
    bool done_ = false;
    // Set by the verify callback during the handshake, before the handshake's handler fails, so
    // that the error text can say why the certificate was refused.
    std::string certificateProblem_;

    tcp::resolver resolver_;
    asio::steady_timer deadline_;
    // Declared before `tls_`, so it is destroyed after the stream that was made from it.
    std::optional<ssl::context> tlsContext_;
    std::optional<beast::tcp_stream> plain_;
    std::optional<beast::ssl_stream<beast::tcp_stream>> tls_;
    beast::flat_buffer buffer_;
    HttpProxyTunnel tunnel_;
    http::request<http::empty_body> request_;
    std::optional<http::response_parser<http::vector_body<uint8_t>>> answer_;
};

} // namespace

void StartImageDownload(asio::io_context& io, std::string url, ImageDownloadOptions options,
                        std::function<void(DownloadedImage)> finish) {
    auto request = std::make_shared<ImageDownloaderRequest>(io, std::move(url), options, std::move(finish));
    // Posted, so that even an address refused at once reports through `finish` on the thread that
    // runs `io` and not inside this call.
    asio::post(io, [request] { request->Begin(); });
}

} // namespace net
