#pragma once

#include "core/net/Loom.h"
#include "core/session/AlertPresenter.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "platform/engine/Log.h"
#include "platform/testing/TestDriver.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace coretest {

// Records what NetworkHub's alerts asked for, in order: "busy off", "notify: <text>", "disconnect". Installed
// while it lives.
class RecordingAlerts : public core::AlertPresenter {
public:
    RecordingAlerts() { core::NetworkHub::SetAlertPresenter(this); }
    ~RecordingAlerts() override { core::NetworkHub::SetAlertPresenter(nullptr); }
    RecordingAlerts(const RecordingAlerts&) = delete;
    RecordingAlerts& operator=(const RecordingAlerts&) = delete;

    bool PopupManagerExists() const override { return popupManager; }
    void HideBusyOverlay() override { shown.push_back("busy off"); }
    void OpenChildNotification(const std::string& text) override { shown.push_back("notify: " + text); }
    bool OverlayExists() const override { return overlay; }
    void ShowDisconnectPanel() override { shown.push_back("disconnect"); }

    size_t Count(const std::string& entry) const;

    bool popupManager = true;
    bool overlay = true;
    std::vector<std::string> shown; // main thread only, like the alerts
};

// Ticks the engine (one frame, then a short pause for the network threads) until the condition holds or the
// time is up; returns whether it holds. A guard against hanging, not a measure of speed.
bool TickUntil(engine::TestDriver& driver, const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

// A fresh session for each test: no queued work of an earlier engine, signed-out session state, quiet log.
class SessionFixture {
public:
    SessionFixture();
    ~SessionFixture();
    SessionFixture(const SessionFixture&) = delete;
    SessionFixture& operator=(const SessionFixture&) = delete;

    engine::TestDriver driver;
    engine::LogCapture log;
    RecordingAlerts alerts;
};

} // namespace coretest
