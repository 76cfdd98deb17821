// The connection's whole road for arbitrary scripts: a fresh engine and GameSocket per input, on an in-process
// line that the script drives as the network would. The input is a list of steps, each an opcode byte and its
// operands: requests (awaited or not, with or without a failure callback, from one of three owners), frames on
// the current line, frames and events of an abandoned line, opening, closing and failing the line, connecting
// again, logging out, destroying an owner, ticking frames and letting seconds pass (the time limits). At the
// end the line fails and a frame runs.
//
// Besides "no crash, no sanitizer report": nothing of an abandoned line is acted on, no request is answered
// twice (reply or failure), and after the end every request whose registration was the last of its code, with
// a failure callback and a live owner, has been answered exactly once.
#include "core/net/CommandMessage.h"
#include "core/net/GameSocket.h"
#include "core/net/IncomingMessage.h"
#include "core/net/Loom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "tests/fuzz/FuzzCheck.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using fuzz::Check;

Bytes Header(core::CommandName name) {
    core::CommandMessage message(name);
    message.WriteHeader();
    return std::move(message).ToBytes();
}

// A table code, a code-0 name, a reply read as a list, and a second code-0 name.
const std::array<core::CommandName, 4> kRequests = {"LOGIN", "CAOTHAP.START", "TAIXIU.BET", "EGGY.START"};
const std::array<core::CommandName, 3> kPushes = {"CHAT.MSG", "BALANCE_CHANGED", "MINIGAME.POT_CHANGED"};
constexpr std::size_t kOwners = 3;

// One line the socket opened, as the script sees it. A real WebSocket delivers nothing once its destructor has
// begun, but an event that began before may reach the socket after it moved on: the script's stale steps play
// that race.
struct Line {
    net::WebSocketEvents events;
    bool exists = true;
    bool opened = false;
    bool ended = false;
};

class ScriptedLine final : public core::SocketTransport {
public:
    explicit ScriptedLine(std::shared_ptr<Line> line) : line_(std::move(line)) {}
    ~ScriptedLine() override { line_->exists = false; }
    void Open() override {}
    void Send(Bytes) override {}
    void Close() override {}
    bool IsOpen() const override { return line_->opened && !line_->ended; }

private:
    std::shared_ptr<Line> line_;
};

struct Request {
    std::uint16_t code;
    bool withFailure;
    std::size_t owner;
    int answers = 0;
};

class World {
public:
    World() {
        core::Loom::DiscardQueued();
        core::GameSocketOptions options;
        options.transport = [this](const std::string&, net::WebSocketOptions, net::WebSocketEvents events) {
            auto line = std::make_shared<Line>();
            line->events = std::move(events);
            lines_.push_back(line);
            return std::make_unique<ScriptedLine>(line);
        };
        socket_ = std::make_unique<core::GameSocket>("ws://127.0.0.1:9/websocket", std::move(options));
        for (std::size_t i = 0; i < kOwners; ++i) {
            owners_[i] = engine::Ref<engine::Node>(engine_.CreateRoot("Owner" + std::to_string(i)));
        }
    }
    ~World() {
        socket_.reset();
        core::Loom::DiscardQueued();
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Plays one step and returns where the next begins.
    std::size_t Step(const std::uint8_t* data, std::size_t size, std::size_t pos) {
        const std::uint8_t op = data[pos++];
        const std::uint8_t arg = pos < size ? data[pos++] : 0;
        switch (op % 13) {
        case 0:
            SendAwaited(arg);
            break;
        case 1:
            socket_->Send(Header(kRequests[arg % kRequests.size()]));
            break;
        case 2: {
            Bytes frame = TakeFrame(data, size, pos, arg);
            OnCurrent([&](Line& line) { Deliver(line, std::move(frame)); });
            break;
        }
        case 3:
            OnCurrent([](Line& line) { Open(line); });
            break;
        case 4:
            OnCurrent([&](Line& line) { End(line, false, arg); });
            break;
        case 5:
            OnCurrent([&](Line& line) { End(line, true, arg); });
            break;
        case 6:
            engine_.Routines().Start(nullptr, socket_->Connect());
            break;
        case 7:
            Stale(arg, TakeFrame(data, size, pos, arg));
            break;
        case 8:
            Frames(arg % 4 + 1);
            break;
        case 9:
            engine_.Tick(arg % 16 + 0.5); // past the time limits
            break;
        case 10:
            socket_->CloseForLogout();
            break;
        case 11:
            DestroyOwner(arg % kOwners);
            break;
        default:
            AddHandler(arg);
            break;
        }
        return pos;
    }

    void End() {
        OnCurrent([](Line& line) { End(line, true, 0); });
        Frames(2);
    }

    void CheckAnswers() const {
        std::map<std::uint16_t, const Request*> last;
        for (const auto& request : requests_) {
            Check(request->answers <= 1, "a request was answered twice");
            last[request->code] = request.get();
        }
        for (const auto& [code, request] : last) {
            if (request->withFailure && owners_[request->owner]) {
                Check(request->answers == 1, "a pending request was not reported after the end");
            }
        }
    }

private:
    static Bytes TakeFrame(const std::uint8_t* data, std::size_t size, std::size_t& pos, std::uint8_t length) {
        const std::size_t end = std::min(size, pos + length);
        Bytes frame(data + pos, data + end);
        pos = end;
        return frame;
    }

    template <class Act> void OnCurrent(Act act) {
        if (!lines_.empty() && lines_.back()->exists && !lines_.back()->ended) {
            act(*lines_.back());
        }
    }
    static void Deliver(Line& line, Bytes frame) {
        if (line.opened) {
            line.events.onBinary(std::move(frame), {});
        }
    }
    static void Open(Line& line) {
        if (!line.opened) {
            line.opened = true;
            line.events.onOpen();
        }
    }
    static void End(Line& line, bool error, std::uint8_t code) {
        line.ended = true;
        if (error) {
            line.events.onError("scripted failure");
        } else {
            line.events.onClosed(static_cast<std::uint16_t>(1000 + code), "scripted close");
        }
    }
    // A frame or an event of an earlier line, whatever became of it since.
    void Stale(std::uint8_t which, Bytes frame) {
        if (lines_.size() < 2) {
            return;
        }
        Line& line = *lines_[which % (lines_.size() - 1)];
        const std::size_t queued = core::Loom::QueuedCount();
        switch (which / 64) {
        case 0:
            line.events.onBinary(std::move(frame), {});
            break;
        case 1:
            line.events.onOpen();
            break;
        case 2:
            line.events.onClosed(1000, "stale");
            break;
        default:
            line.events.onError("stale");
            break;
        }
        Check(core::Loom::QueuedCount() == queued, "an event of an abandoned line was acted on");
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine_.Tick(1.0 / 60.0);
        }
    }

    void SendAwaited(std::uint8_t choice) {
        const std::size_t owner = (choice >> 6) % kOwners;
        engine::Node* node = owners_[owner].Get();
        if (!node) {
            return;
        }
        const core::CommandName name = kRequests[choice % kRequests.size()];
        auto request = std::make_shared<Request>(Request{name.Code(), (choice & 0x10) != 0, owner});
        core::RequestFailure onFailure;
        if (request->withFailure) {
            onFailure = [request](int, const std::string&) { ++request->answers; };
        }
        socket_->Send(
            Header(name), *node,
            [request](core::IncomingMessage& reply) {
                ++request->answers;
                reply.ReadUnicodeString();
                reply.ReadByteList();
                reply.ReadLong();
            },
            core::Reply::Awaited, (choice & 0x20) != 0 ? core::Loading::Shown : core::Loading::Hidden,
            std::move(onFailure));
        requests_.push_back(std::move(request));
    }

    // Handlers read their pushes as the screens do: a copy for another reader, then their own fields.
    void AddHandler(std::uint8_t choice) {
        const core::CommandName name = kPushes[choice % kPushes.size()];
        core::MessageHandler read = [](core::IncomingMessage& push) {
            core::IncomingMessage copy(push.CopyUnreadAsFrame());
            copy.ReadStringList();
            push.ReadByte();
            push.ReadLong();
        };
        engine::Node* owner = owners_[(choice >> 4) % kOwners].Get();
        if ((choice & 0x80) != 0 || !owner) {
            socket_->AddSessionHandler(name, std::move(read));
        } else {
            socket_->AddHandler(name, *owner, std::move(read));
        }
    }

    void DestroyOwner(std::size_t owner) {
        if (engine::Node* node = owners_[owner].Get()) {
            engine_.DestroyImmediate(*node);
        }
    }

    engine::Engine engine_;
    std::array<engine::Ref<engine::Node>, kOwners> owners_;
    std::vector<std::shared_ptr<Line>> lines_;
    std::vector<std::shared_ptr<Request>> requests_;
    std::unique_ptr<core::GameSocket> socket_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetQuiet(true);
    World world;
    for (std::size_t pos = 0; pos < size;) {
        pos = world.Step(data, size, pos);
    }
    world.End();
    world.CheckAnswers();
    return 0;
}
