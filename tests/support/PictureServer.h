/*
 * Serves canned HTTP or HTTPS answers to download tests and keeps a list of the requests it saw.
 * The server accepts on its own thread and hands each socket to an Exchange, which does the TLS
 * handshake if needed, reads one request, looks up the answer and closes after writing. Tests may
 * change the table or read the list meanwhile, since both are guarded by one mutex. Pending
 * handlers keep an Exchange alive, and an exchange that must stay silent is parked in the server
 * instead.
 */
#pragma once

// Asio and Beast must see the configuration platform/net compiles with, so that both compile the same inline
// code: the including test file defines it before its first include.
#if !defined(BOOST_ASIO_NO_DEPRECATED) || !defined(BOOST_BEAST_USE_STD_STRING_VIEW)
#error "define BOOST_ASIO_NO_DEPRECATED and BOOST_BEAST_USE_STD_STRING_VIEW before the first include"
#endif

#include "tests/support/TestCertificates.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace nettest {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

struct Answer {
    // Not explicit, so a braced list can stand for an answer: {302, "", "/b"} is a redirect to /b
    // with an empty body.
    Answer(unsigned status_ = 200, std::string body_ = {}, std::string location_ = {}, bool chunked_ = false,
           bool silent_ = false)
        : status(status_), body(std::move(body_)), location(std::move(location_)), chunked(chunked_), silent(silent_) {}

    unsigned status;
    std::string body;
    std::string location;
    bool chunked;
    bool silent; // reads the request and never answers
};

struct SeenRequest {
    std::string target;
    std::string host;
    std::string userAgent;
};

// A tiny HTTP server (https with a test-only certificate) on 127.0.0.1 with an ephemeral port and its own
// thread: answers each path from a table, 404 for the rest, one request per connection. The picture downloads
// of the engine and of the avatars are tested against it.
class PictureServer {
public:
    explicit PictureServer(bool tls = false,
                           testsupport::ServerCertificate certificate = testsupport::ServerCertificate::Localhost) {
        // The context has to be ready before Accept(), because each TLS exchange is built on it.
        if (tls) {
            auto files = testsupport::ServerCertificateFiles(certificate);
            tls_.emplace(ssl::context::tls_server);
            tls_->use_certificate_chain_file(files.certificate);
            tls_->use_private_key_file(files.privateKey, ssl::context::pem);
        }
        acceptor_.open(tcp::v4());
        acceptor_.bind({asio::ip::make_address("127.0.0.1"), 0});
        acceptor_.listen();
        // Queued before the thread starts, so that run() finds work and does not return at once.
        Accept();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~PictureServer() {
        // Ends run() with exchanges still open; the join comes before any member is destroyed, so
        // no handler touches them afterwards.
        io_.stop();
        thread_.join();
    }

    // Replaces an earlier answer for the same target and takes effect for requests that arrive
    // later, even while the server runs.
    void Set(const std::string& target, Answer answer) {
        std::lock_guard lock(mutex_);
        answers_[target] = std::move(answer);
    }
    std::string Url(const std::string& target, const std::string& host = "127.0.0.1") const {
        return std::string(tls_ ? "https://" : "http://") + host + ":" + std::to_string(Port()) + target;
    }
    uint16_t Port() const { return acceptor_.local_endpoint().port(); }
    std::vector<SeenRequest> Seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }

    // Server thread only.
    Answer Record(const http::request<http::string_body>& request) {
        std::lock_guard lock(mutex_);
        std::string target(request.target());
        seen_.push_back(
            {target, std::string(request[http::field::host]), std::string(request[http::field::user_agent])});
        auto it = answers_.find(target);
        // Unknown targets are noted as seen too. The answer is returned as a copy, so the lock is
        // not held while it is being sent.
        return it != answers_.end() ? it->second : Answer{404, "not here"};
    }
    // Without this the last pointer to a silent exchange would go when Respond returns, closing
    // the socket, and the client would see a lost connection instead of a silence. The void
    // pointer lets plain and TLS exchanges share one list.
    void Park(std::shared_ptr<void> exchange) { parked_.push_back(std::move(exchange)); }

private:
    void Accept();

    std::optional<ssl::context> tls_; // outlives the io_context, whose pending handlers hold TLS streams
    asio::io_context io_{1};
    tcp::acceptor acceptor_{io_};
    // Declared after io_ and tls_, so the parked streams are destroyed before the objects they
    // use.
    std::vector<std::shared_ptr<void>> parked_; // silent exchanges, kept open until the server goes
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<SeenRequest> seen_;
    std::thread thread_;
};

template <class Stream> class Exchange : public std::enable_shared_from_this<Exchange<Stream>> {
public:
    // The pack is empty for a plain stream and holds the TLS context for an encrypted one.
    template <class... Context>
    Exchange(PictureServer& server, tcp::socket socket, Context&... context)
        : server_(server), stream_(std::move(socket), context...) {}

    void Start() {
        // Decided at compile time, because a plain tcp_stream has no handshake to call. If a
        // handshake fails, for instance because the client rejects the certificate, the exchange
        // ends without a recorded request.
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            Read();
        } else {
            stream_.async_handshake(ssl::stream_base::server, [self = this->shared_from_this()](beast::error_code ec) {
                if (!ec) {
                    self->Read();
                }
            });
        }
    }

private:
    void Read() {
        http::async_read(stream_, buffer_, request_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
            if (!ec) {
                self->Respond();
            }
        });
    }

    void Respond() {
        Answer answer = server_.Record(request_);
        if (answer.silent) {
            return server_.Park(this->shared_from_this());
        }
        // The 11 is Beast's notation for HTTP/1.1.
        response_ = {static_cast<http::status>(answer.status), 11};
        if (!answer.location.empty()) {
            response_.set(http::field::location, answer.location);
        }
        response_.body() = answer.body;
        response_.keep_alive(false);
        // A chunked answer carries no length, so the client cannot know the size in advance;
        // otherwise prepare_payload sets Content-Length from the body.
        if (answer.chunked) {
            response_.chunked(true);
        } else {
            response_.prepare_payload();
        }
        http::async_write(stream_, response_, [self = this->shared_from_this()](beast::error_code, size_t) {
            // Closes the TCP socket directly, under TLS as well, where no closing handshake is
            // made.
            beast::close_socket(beast::get_lowest_layer(self->stream_));
        });
    }

    PictureServer& server_;
    Stream stream_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    http::response<http::string_body> response_;
};

// Defined after Exchange because it creates both kinds of it, and inline because several test
// files may include this header.
inline void PictureServer::Accept() {
    acceptor_.async_accept([this](beast::error_code ec, tcp::socket socket) {
        if (ec) {
            return;
        }
        if (tls_) {
            std::make_shared<Exchange<beast::ssl_stream<beast::tcp_stream>>>(*this, std::move(socket), *tls_)->Start();
        } else {
            std::make_shared<Exchange<beast::tcp_stream>>(*this, std::move(socket))->Start();
        }
        Accept();
    });
}

} // namespace nettest
