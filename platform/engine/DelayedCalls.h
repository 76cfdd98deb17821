#pragma once

#include "platform/engine/Clock.h"
#include "platform/engine/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// The delayed calls by name of every component (`Component::Invoke`): game time, run in the frame's routine
// step, before the routines. A call is bound to its component's life only.
class DelayedCalls {
public:
    explicit DelayedCalls(const Clock& clock) : clock_(clock) {}

    void Add(Component& host, std::string name, float seconds, float repeatSeconds, std::function<void()> action);
    void Cancel(const Component& host, std::string_view name);
    void CancelAll(const Component& host);
    // An empty name asks for any call of the host.
    bool IsPending(const Component& host, std::string_view name) const;
    size_t Count() const { return calls_.size(); }

    void RunDue();

private:
    struct Call {
        const Component* host;
        std::shared_ptr<LifeBlock> hostLife;
        std::string name;
        double due;
        float repeat;
        std::function<void()> action;
        uint64_t beganFrame;
        bool cancelled = false;
    };

    const Clock& clock_;
    std::vector<std::shared_ptr<Call>> calls_;
};

} // namespace engine
