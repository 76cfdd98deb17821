#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

// What the test fakes of the services share: a record of the calls made, and results that are delivered at once
// or, with `holdResults`, held until the test delivers them (as a real service answers later).
class FakeService {
public:
    std::vector<std::string> calls;
    bool holdResults = false;

    // Delivers the held results in the order they were made; results made meanwhile wait for the next call.
    void DeliverPending();
    size_t PendingCount() const { return pending_.size(); }
    bool Called(std::string_view call) const;

protected:
    void Record(std::string call) { calls.push_back(std::move(call)); }
    void Respond(std::function<void()> result);

private:
    std::vector<std::function<void()>> pending_;
};

} // namespace services
