#pragma once

#include "platform/net/WebSocket.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nettest {

// Collects a WebSocket's events from its network thread and lets the test wait for them.
class WebSocketEventRecorder {
public:
    static constexpr std::chrono::milliseconds kWait{5000};

    net::WebSocketEvents Events() {
        net::WebSocketEvents events;
        events.onOpen = [this] { Record([&] { ++opens; }); };
        events.onClosed = [this](uint16_t code, std::string reason) {
            Record([&] { closed.emplace(code, std::move(reason)); });
        };
        events.onError = [this](std::string message) { Record([&] { error = std::move(message); }); };
        events.onBinary = [this](std::vector<uint8_t> frame, net::ReceiveCredit credit) {
            Record([&] {
                binaries.push_back(std::move(frame));
                if (holdCredits)
                    credits.push_back(std::move(credit));
            });
        };
        events.onText = [this](std::string text) { Record([&] { texts.push_back(std::move(text)); }); };
        return events;
    }

    bool WaitOpen(std::chrono::milliseconds timeout = kWait) {
        return WaitFor(timeout, [&] { return opens > 0 || Ended(); }) && opens > 0;
    }
    // Until onClosed or onError.
    bool WaitEnded(std::chrono::milliseconds timeout = kWait) {
        return WaitFor(timeout, [&] { return Ended(); });
    }
    bool WaitBinaries(size_t count, std::chrono::milliseconds timeout = kWait) {
        return WaitFor(timeout, [&] { return binaries.size() >= count; });
    }
    bool WaitTexts(size_t count, std::chrono::milliseconds timeout = kWait) {
        return WaitFor(timeout, [&] { return texts.size() >= count; });
    }

    // Reads the recorded state under the lock.
    template <class Read> auto Get(Read read) {
        std::lock_guard lock(mutex_);
        return read(*this);
    }

    // Lets the held credits go, as an owner does once it has handled what it queued.
    void ReleaseCredits() {
        std::vector<net::ReceiveCredit> released;
        {
            std::lock_guard lock(mutex_);
            released.swap(credits);
        }
    }

    bool holdCredits = false; // keep every message's credit, as an owner that queues its messages does
    std::vector<net::ReceiveCredit> credits;
    int opens = 0;
    int events = 0;
    std::optional<std::pair<uint16_t, std::string>> closed;
    std::optional<std::string> error;
    std::vector<std::vector<uint8_t>> binaries;
    std::vector<std::string> texts;

private:
    bool Ended() const { return closed.has_value() || error.has_value(); }

    template <class Change> void Record(Change change) {
        std::lock_guard lock(mutex_);
        ++events;
        change();
        changed_.notify_all();
    }

    template <class Condition> bool WaitFor(std::chrono::milliseconds timeout, Condition condition) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, condition);
    }

    std::mutex mutex_;
    std::condition_variable changed_;
};

} // namespace nettest
