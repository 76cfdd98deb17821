#include "tests/tools/demopeer/WireClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

namespace peertest {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

struct WireClient::Impl {
    asio::io_context ioc;
    websocket::stream<beast::tcp_stream> ws{ioc};
    beast::flat_buffer buffer;
    std::optional<uint16_t> closeCode;
};

WireClient::WireClient(uint16_t port, const std::string& path) : impl_(std::make_unique<Impl>()) {
    beast::tcp_stream& tcpStream = beast::get_lowest_layer(impl_->ws);
    tcpStream.expires_after(std::chrono::seconds(5));
    tcpStream.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    impl_->ws.handshake("127.0.0.1:" + std::to_string(port), path);
    impl_->ws.binary(true);
}

WireClient::~WireClient() {
    beast::error_code ignored;
    beast::get_lowest_layer(impl_->ws).socket().close(ignored);
}

void WireClient::Send(const Bytes& frame) {
    beast::get_lowest_layer(impl_->ws).expires_after(std::chrono::seconds(5));
    impl_->ws.write(asio::buffer(frame));
}

// A timed read in the blocking style: run the asynchronous read until it ends or the timer of the stream fires.
std::optional<WireClient::Bytes> WireClient::Receive(std::chrono::milliseconds timeout) {
    beast::get_lowest_layer(impl_->ws).expires_after(timeout);
    beast::error_code result = asio::error::would_block;
    impl_->ws.async_read(impl_->buffer, [&](beast::error_code ec, size_t) { result = ec; });
    impl_->ioc.restart();
    impl_->ioc.run();
    if (result == websocket::error::closed)
        impl_->closeCode = static_cast<uint16_t>(impl_->ws.reason().code);
    if (result)
        return std::nullopt;
    auto data = impl_->buffer.cdata();
    const auto* begin = static_cast<const uint8_t*>(data.data());
    Bytes bytes(begin, begin + data.size());
    impl_->buffer.consume(impl_->buffer.size());
    return bytes;
}

std::optional<uint16_t> WireClient::CloseCode() const {
    return impl_->closeCode;
}

} // namespace peertest
