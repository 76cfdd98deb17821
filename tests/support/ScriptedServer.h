#pragma once

#include "tests/support/Frame.h"
#include "tests/support/FrameReader.h"
#include "tests/support/TestCertificates.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

struct ScriptedServerOptions {
    bool tls = false;
    ServerCertificate certificate = ServerCertificate::Localhost;
};

// A real WebSocket server (Boost.Beast) on 127.0.0.1 with an ephemeral port and its own thread. Tests script it
// by command code: what to answer, push, delay or break when the client sends a command, and act on the current
// connection (the latest accepted) from the test thread at any time. It records everything the client sent.
//
//     server.Expect(302).Check([](FrameReader& r) { EXPECT_EQ(r.Unicode(), "an"); }).Reply([](Frame& f) {
//         f.Long(1000).Unicode("an");
//     });
class ScriptedServer {
public:
    using Bytes = std::vector<uint8_t>;
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kWait{5000};

    // What the server does when a scripted command arrives: the steps run in order on the server's thread; a
    // Delay holds back the steps after it (the server keeps reading meanwhile).
    class Rule {
    public:
        // Called with a reader past the code; a throw (a short frame) fails the test.
        Rule& Check(std::function<void(FrameReader&)> check);
        Rule& Reply(std::function<void(Frame&)> fields = {});
        Rule& ReplyError(std::string text, uint8_t status = 1);
        Rule& Push(Frame frame);
        Rule& SendBytes(Bytes bytes);
        Rule& SendText(std::string text);
        Rule& Delay(std::chrono::milliseconds delay);
        Rule& Close(uint16_t code, std::string reason = {});
        Rule& GoSilent();
        Rule& Drop();
        // Only says so: a rule without steps swallows the command.
        Rule& NoAnswer() { return *this; }

        struct Script;

    private:
        friend class ScriptedServer;
        explicit Rule(std::shared_ptr<Script> script) : script_(std::move(script)) {}
        std::shared_ptr<Script> script_;
    };

    explicit ScriptedServer(ScriptedServerOptions options = {});
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    uint16_t Port() const;
    // "ws://127.0.0.1:<port><path>" (wss when TLS is on); `host` replaces 127.0.0.1, e.g. with "localhost".
    std::string Url(std::string_view path = "/", std::string_view host = "127.0.0.1") const;

    // Takes the next frame of this code, once; several Expect rules of one code are used in the order added.
    Rule& Expect(uint16_t code);
    // Takes every frame of this code that no Expect rule is waiting for.
    Rule& Always(uint16_t code);

    // Acts on the current connection, in order with what rules send. Fails the test if no client is connected.
    void Push(const Frame& frame);
    void SendBytes(Bytes bytes);
    void SendText(std::string text);
    void Close(uint16_t code, std::string reason = {});
    // Stops reading and so stops answering pings; the client's idle timeout is what ends the connection.
    void GoSilent();
    // Resets the TCP connection without a closing handshake.
    void Drop();
    // Writes the bytes beneath the WebSocket framing, as they are (a broken frame, say).
    void SendRaw(Bytes bytes);
    // Sends a close frame, then neither answers nor closes TCP: only the client can end the connection.
    void CloseKeepingTcp(uint16_t code, std::string reason = {});

    std::vector<Bytes> Received() const;
    std::vector<Bytes> ReceivedWithCode(uint16_t code) const;
    std::vector<std::string> ReceivedTexts() const;
    // The User-Agent of the latest upgrade request.
    std::string UserAgent() const;
    // Messages written out whole so far (replies, pushes, texts), over every connection.
    size_t MessagesSent() const;
    // Upgrades accepted so far.
    int Connections() const;
    bool IsClientConnected() const;

    // Each waits until the condition holds or the time is up, and returns whether it holds.
    bool WaitForFrames(size_t count, std::chrono::milliseconds timeout = kWait) const;
    bool WaitForTexts(size_t count, std::chrono::milliseconds timeout = kWait) const;
    bool WaitForConnected(std::chrono::milliseconds timeout = kWait) const;
    bool WaitForDisconnected(std::chrono::milliseconds timeout = kWait) const;

    struct Impl;

private:
    Rule& AddRule(uint16_t code, bool once);
    std::unique_ptr<Impl> impl_;
};

} // namespace testsupport
