// Arbitrary frames through the connection's receive path, without a socket. Input: one byte choosing which
// replies are awaited (and which of them carry a failure callback), then frames, each one length byte and that
// many bytes (the last one takes what is left). The queued callbacks run on a frame tick after the frames, and
// read their messages the way screens do. Besides "no crash, no sanitizer report": every frame is handled
// within that tick, and no registration is answered more than once.
#include "core/net/CommandMessage.h"
#include "core/net/GameSocket.h"
#include "core/net/IncomingMessage.h"
#include "core/net/Loom.h"
#include "core/session/SessionState.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "tests/fuzz/FuzzCheck.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using fuzz::Check;

Bytes Header(const char* name) {
    core::CommandMessage message(name);
    message.WriteHeader();
    return message.ToBytes();
}

// Commands with awaited replies: a table code, a code-0 name and a reply with a list.
constexpr std::array<const char*, 4> kRequests = {"LOGIN", "CAOTHAP.START", "TAIXIU.BET", "EGGY.START"};

struct World {
    World() {
        engine::Log::SetQuiet(true);
        core::Loom::Initialize();
        socket.AddHandler(Header("CHAT.MSG"), [](core::IncomingMessage& push) {
            core::IncomingMessage copy(push.CopyUnreadAsFrame());
            core::SessionState::ChatMessage1.Raise(std::move(copy));
            push.ReadStringList();
        });
        socket.AddHandler(Header("MINIGAME.POT_CHANGED"), [](core::IncomingMessage& push) {
            push.ReadByte();
            core::SessionState::SlotPotChanged.Raise(core::IncomingMessage(push.CopyUnreadAsFrame()));
            push.ReadLong();
        });
        socket.AddHandler(Header("BALANCE_CHANGED"), [](core::IncomingMessage& push) {
            push.ReadLong();
            core::SessionState::SetCurrency("chip", push.ReadLong());
        });
        // The world is no scene object: it keeps its listeners' connections for as long as it lives.
        listeners.push_back(core::SessionState::ChatMessage1.Connect(
            [] { core::SessionState::LastChatMessage1->ReadUnicodeString(); }));
        listeners.push_back(
            core::SessionState::SlotPotChanged.Connect([] { core::SessionState::LastSlotPotMessage->ReadByteList(); }));
        listeners.push_back(core::SessionState::CurrencyChanged.Connect([](const std::string&) {}));
    }

    engine::Engine engine;
    core::GameSocket socket{"ws://127.0.0.1:9/websocket"};
    std::vector<engine::Connection> listeners;
};

World& TheWorld() {
    static World world;
    return world;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World& world = TheWorld();
    if (size == 0) {
        return 0;
    }

    // Awaited replies answer at most once each: answers (callbacks and failures) are counted per request.
    auto answers = std::make_shared<std::array<int, kRequests.size()>>();
    const std::uint8_t choice = data[0];
    for (std::size_t i = 0; i < kRequests.size(); ++i) {
        if ((choice >> i) & 1) {
            core::RequestFailure onFailure;
            if ((choice >> (i + 4)) & 1) {
                onFailure = [answers, i](int, const std::string&) { ++(*answers)[i]; };
            }
            world.socket.Send(
                Header(kRequests[i]),
                [answers, i](core::IncomingMessage& reply) {
                    ++(*answers)[i];
                    reply.ReadUnicodeString();
                    reply.ReadByteList();
                    reply.ReadLong();
                },
                true, (choice & 0x80) != 0, std::move(onFailure));
        }
    }

    for (std::size_t pos = 1; pos < size;) {
        std::size_t length = data[pos++];
        if (pos + length > size) {
            length = size - pos;
        }
        world.socket.ReceiveFrame(Bytes(data + pos, data + pos + length));
        pos += length;
    }

    world.engine.Tick(1.0 / 60.0);
    Check(core::Loom::QueuedCount() == 0, "a received frame was left for a later tick");
    for (int count : *answers) {
        Check(count <= 1, "a request was answered twice");
    }
    return 0;
}
