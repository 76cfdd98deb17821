#pragma once

#include <memory>

namespace services {

// The analytics of the installation, as far as the client reads them: how many sessions it has had.
class Analytics {
public:
    virtual ~Analytics() = default;
    // Counts this run as a session (once per run; later calls change nothing).
    virtual void StartSession() = 0;
    // The sessions of this installation, the current one included.
    virtual int SessionCount() = 0;

    static std::unique_ptr<Analytics> MakeDesktop();
};

// Keeps the count in the device settings under kSessionCountKey, one more for each run; reading the count
// starts the session when nothing did.
class DesktopAnalytics : public Analytics {
public:
    static constexpr const char* kSessionCountKey = "AnalyticsSessionCount";
    void StartSession() override;
    int SessionCount() override;

private:
    bool started_ = false;
    int count_ = 0;
};

// A count set by the test.
class FakeAnalytics : public Analytics {
public:
    int sessions = 1;
    int starts = 0;
    void StartSession() override { ++starts; }
    int SessionCount() override { return sessions; }
};

} // namespace services
