/*
 * Accepts local clients on a thread of its own, reads one CONNECT request from each, and either
 * answers with an error status or joins the client to the requested port. A Tunnel object lives as
 * long as one of its asynchronous handlers holds a pointer to it. Once connected, two copy loops
 * run side by side, one per direction, until either fails. The counters and the last target are
 * shared with the test's thread, so they are read and written under a mutex.
 */
#include "tests/support/ConnectProxy.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <openssl/evp.h>

#include <array>
#include <cctype>
#include <mutex>
#include <sstream>
#include <thread>

namespace testsupport {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using boost::system::error_code;

// Caps the header buffer. A client that fills it without an empty line makes the read fail, and
// its connection is dropped without an answer.
constexpr size_t kMaxHeader = 8192;

std::string Base64(const std::string& data) {
    // Every three bytes, rounded up, become four characters, and EVP_EncodeBlock adds a
    // terminating zero, hence the + 1. For 9 bytes that is 12 + 1 = 13; the call returns 12 and
    // the resize drops the zero.
    std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Carriage returns are cut as well, because std::getline leaves them at the end of each header
// line. Text made only of blanks gives an empty string.
std::string Trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r");
    size_t end = text.find_last_not_of(" \t\r");
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

struct Request {
    std::string method, target, authorization;
};

// Takes the method and target from the first line and ignores the version after them. Fields that
// are missing stay empty, which OnHeader then refuses. If the credentials header is repeated, the
// last one counts.
Request ParseRequest(const std::string& header) {
    Request request;
    std::istringstream lines(header);
    std::string line;
    std::getline(lines, line);
    std::istringstream first(line);
    first >> request.method >> request.target;
    while (std::getline(lines, line)) {
        size_t colon = line.find(':');
        if (colon != std::string::npos && Lower(Trim(line.substr(0, colon))) == "proxy-authorization")
            request.authorization = Trim(line.substr(colon + 1));
    }
    return request;
}

} // namespace

struct ConnectProxy::Impl {
    Impl(std::string user, std::string password) : expected("Basic " + Base64(user + ":" + password)) {
        // Port 0 lets the system choose a free port, which Port() reads back from the acceptor.
        tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
        acceptor.open(endpoint.protocol());
        acceptor.bind(endpoint);
        acceptor.listen();
        // Has to come before the thread starts: without a pending accept, run() would have no work
        // and return at once.
        Accept();
        thread = std::thread([this] { ioc.run(); });
    }

    ~Impl() {
        // Stopping makes run() return without waiting for open tunnels. The join then ensures that
        // no handler is running while the members are destroyed.
        ioc.stop();
        thread.join();
    }

    // One client: its CONNECT request, then either a refusal or a tunnel.
    struct Tunnel : std::enable_shared_from_this<Tunnel> {
        Tunnel(Impl& proxy, tcp::socket socket) : proxy(proxy), client(std::move(socket)), upstream(proxy.ioc) {}

        void Start() {
            asio::async_read_until(client, header, "\r\n\r\n", [self = shared_from_this()](error_code ec, size_t size) {
                self->OnHeader(ec, size);
            });
        }

        void OnHeader(error_code ec, size_t size) {
            if (ec)
                return;
            std::string text(asio::buffers_begin(header.data()), asio::buffers_begin(header.data()) + size);
            // Removes just the header; bytes read past the empty line stay in the buffer for
            // Established.
            header.consume(size);
            Request request = ParseRequest(text);
            // Recorded before any check, so a refused request also shows up as the last target.
            proxy.Record(request.target);
            size_t colon = request.target.rfind(':');
            // Without a colon this takes the whole target, which the next condition refuses. With
            // "localhost:8080" the host is "localhost" and the port text "8080".
            std::string host = request.target.substr(0, colon);
            if (request.method != "CONNECT" || colon == std::string::npos)
                return Refuse("HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n");
            if (request.authorization != proxy.expected)
                return Refuse("HTTP/1.1 407 Proxy Authentication Required\r\n"
                              "Proxy-Authenticate: Basic realm=\"tests\"\r\nContent-Length: 0\r\n\r\n");
            if (host != "127.0.0.1" && host != "localhost")
                return Refuse("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
            tcp::resolver resolver(proxy.ioc);
            error_code resolveError;
            auto endpoints = resolver.resolve(host, request.target.substr(colon + 1), resolveError);
            if (resolveError)
                return Refuse("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
            // Tries the resolved addresses in turn, so "localhost" still works when it resolves to
            // an IPv6 address first and the service listens on IPv4 alone.
            asio::async_connect(upstream, endpoints, [self = shared_from_this()](error_code ec, const tcp::endpoint&) {
                if (ec)
                    return self->Refuse("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
                self->Established();
            });
        }

        void Refuse(std::string answer) {
            proxy.CountRefusal();
            // Kept in a member because the buffer given to async_write must stay valid until the
            // write completes.
            reply = std::move(answer);
            asio::async_write(client, asio::buffer(reply), [self = shared_from_this()](error_code, size_t) {
                error_code ignored;
                self->client.shutdown(tcp::socket::shutdown_both, ignored);
                self->client.close(ignored);
            });
        }

        void Established() {
            // Counted before the answer is sent, so a client that has read the 200 finds its
            // tunnel in TunnelsOpened().
            proxy.CountTunnel();
            reply = "HTTP/1.1 200 Connection Established\r\n\r\n";
            asio::async_write(client, asio::buffer(reply), [self = shared_from_this()](error_code ec, size_t) {
                if (ec)
                    return;
                // Anything the client sent after its header belongs to the tunnel.
                std::string early(asio::buffers_begin(self->header.data()), asio::buffers_end(self->header.data()));
                self->header.consume(self->header.size());
                self->early = std::move(early);
                // The early bytes go out before the pumps start, so that they stay ahead of later
                // data and no two writes overlap on the upstream socket. With none, the write
                // completes with zero bytes.
                asio::async_write(self->upstream, asio::buffer(self->early), [self](error_code ec, size_t) {
                    if (ec)
                        return;
                    self->Pump(self->client, self->upstream, self->toUpstream);
                    self->Pump(self->upstream, self->client, self->toClient);
                });
            });
        }

        // One read, one complete write, then the next round. The buffer is not read into again
        // until its bytes are written, and each direction has its own.
        void Pump(tcp::socket& from, tcp::socket& to, std::array<char, 16384>& buffer) {
            from.async_read_some(asio::buffer(buffer),
                                 [self = shared_from_this(), &from, &to, &buffer](error_code ec, size_t n) {
                                     if (ec)
                                         return self->CloseBoth();
                                     asio::async_write(to, asio::buffer(buffer.data(), n),
                                                       [self, &from, &to, &buffer](error_code ec, size_t) {
                                                           if (ec)
                                                               return self->CloseBoth();
                                                           self->Pump(from, to, buffer);
                                                       });
                                 });
        }

        void CloseBoth() {
            error_code ignored;
            client.close(ignored);
            upstream.close(ignored);
        }

        Impl& proxy;
        tcp::socket client;
        tcp::socket upstream;
        asio::streambuf header{kMaxHeader};
        std::string reply, early;
        std::array<char, 16384> toUpstream{}, toClient{};
    };

    // Each accepted client starts a tunnel and then the next accept; an error ends the chain.
    void Accept() {
        acceptor.async_accept([this](error_code ec, tcp::socket socket) {
            if (ec)
                return;
            std::make_shared<Tunnel>(*this, std::move(socket))->Start();
            Accept();
        });
    }

    void Record(const std::string& target) {
        std::lock_guard lock(mutex);
        lastTarget = target;
    }
    void CountTunnel() {
        std::lock_guard lock(mutex);
        ++tunnels;
    }
    void CountRefusal() {
        std::lock_guard lock(mutex);
        ++refused;
    }

    const std::string expected;
    mutable std::mutex mutex;
    int tunnels = 0;
    int refused = 0;
    std::string lastTarget;

    // Declared before the acceptor, and so destroyed after it, because the acceptor depends on it.
    asio::io_context ioc{1};
    tcp::acceptor acceptor{ioc};
    std::thread thread;
};

ConnectProxy::ConnectProxy(std::string user, std::string password)
    : impl_(std::make_unique<Impl>(std::move(user), std::move(password))) {}

// Defined here, where Impl is complete, as the unique_ptr needs that to delete it.
ConnectProxy::~ConnectProxy() = default;

uint16_t ConnectProxy::Port() const {
    return impl_->acceptor.local_endpoint().port();
}

int ConnectProxy::TunnelsOpened() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->tunnels;
}

int ConnectProxy::Refused() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->refused;
}

std::string ConnectProxy::LastTarget() const {
    // The string is copied while the lock is held, so the caller's result cannot change under the
    // proxy thread.
    std::lock_guard lock(impl_->mutex);
    return impl_->lastTarget;
}

} // namespace testsupport
