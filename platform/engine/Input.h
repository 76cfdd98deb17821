#pragma once

#include "platform/engine/Connection.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Engine;

enum class Key { Escape, Return, Backspace, Tab, Left, Right, Up, Down, Space };

enum class PointerAction { Down, Move, Up };

// A raw pointer event in screen pixels (y upwards), as the window or a test driver reports it.
struct PointerInput {
    PointerAction action;
    Vec2 screenPosition;
};

// Raw input queued between frames by the window or a test driver. Keys are turned into per-frame states at
// the input step; pointer events are handed to the event system of the widgets, which takes them from here.
class InputQueue {
public:
    explicit InputQueue(Engine& engine);
    ~InputQueue();
    InputQueue(const InputQueue&) = delete;
    InputQueue& operator=(const InputQueue&) = delete;

    void PushKey(Key key, bool down);
    void PushPointer(PointerInput input);
    // Typed text for the focused input field, in UTF-8.
    void PushText(std::string text);

    bool GetKeyDown(Key key) const { return downThisFrame_.count(key) > 0; }
    bool GetKey(Key key) const { return held_.count(key) > 0; }
    bool GetKeyUp(Key key) const { return upThisFrame_.count(key) > 0; }

    // Taken by the event system at the input step.
    std::vector<PointerInput> TakePointerEvents();
    std::string TakeText();

    // Multi-touch off: one pointer at a time in the whole application.
    bool MultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }

private:
    void BeginFrame();

    Engine& engine_;
    Connection hook_;
    std::vector<std::pair<Key, bool>> pendingKeys_;
    std::vector<PointerInput> pointers_;
    std::string text_;
    std::set<Key> held_;
    std::set<Key> downThisFrame_;
    std::set<Key> upThisFrame_;
    bool multiTouch_ = false;
};

// Static helpers on the current engine's input.
namespace Input {
bool GetKeyDown(Key key);
bool GetKey(Key key);
} // namespace Input

} // namespace engine
