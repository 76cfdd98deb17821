#include "platform/engine/Input.h"

#include "platform/engine/Engine.h"

namespace engine {

InputQueue::InputQueue(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddFrameHook(FrameStep::Input, [this] { BeginFrame(); });
}

InputQueue::~InputQueue() = default;

void InputQueue::PushKey(Key key, bool down) {
    pendingKeys_.emplace_back(key, down);
}
void InputQueue::PushPointer(PointerInput input) {
    pointers_.push_back(input);
}
void InputQueue::PushText(std::string text) {
    text_ += text;
}

std::vector<PointerInput> InputQueue::TakePointerEvents() {
    return std::exchange(pointers_, {});
}
std::string InputQueue::TakeText() {
    return std::exchange(text_, {});
}

void InputQueue::BeginFrame() {
    downThisFrame_.clear();
    upThisFrame_.clear();
    for (auto [key, down] : std::exchange(pendingKeys_, {})) {
        if (down) {
            if (held_.insert(key).second) {
                downThisFrame_.insert(key);
            }
        } else if (held_.erase(key) > 0) {
            upThisFrame_.insert(key);
        }
    }
}

bool Input::GetKeyDown(Key key) {
    return Engine::Current().Service<InputQueue>().GetKeyDown(key);
}
bool Input::GetKey(Key key) {
    return Engine::Current().Service<InputQueue>().GetKey(key);
}

} // namespace engine
