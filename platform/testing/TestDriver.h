#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "platform/engine/Node.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A headless engine on a manual clock for tests: every frame lasts exactly `frameSeconds`, so a test says how
// much time passes and every timing is exact. Tests read like a player's session: build or load a scene,
// advance, find nodes by path, tap, drag and type, read their state. The widgets' event system and layout pass
// run in it as in the app.
class TestDriver {
public:
    explicit TestDriver(double frameSeconds = 1.0 / 60.0);
    ~TestDriver();
    TestDriver(const TestDriver&) = delete;
    TestDriver& operator=(const TestDriver&) = delete;

    Engine& GetEngine() { return *engine_; }
    double FrameSeconds() const { return frameSeconds_; }

    // Runs `count` frames.
    void Frames(int count = 1);
    // Runs frames until `seconds` of real time have passed (at least one frame when seconds > 0).
    void Advance(double seconds);

    // Loads a registered scene now, as the app does for its first scene.
    void LoadScene(const std::string& name);

    // The node at a path whose first element names a root ("Canvas/Login/ButtonLogin"). Find returns null;
    // Get throws MissingReference naming the nearest existing path, as Node::Get does.
    Node* Find(std::string_view path) const;
    Node& Get(std::string_view path) const;
    bool IsActive(std::string_view path) const; // active in the hierarchy

    // Player actions. Each queues input at the centre of the node's rectangle on screen and runs a frame (a drag
    // runs one per step), as a player's touch would. A press fails with a message naming what covers the node
    // when something else would catch the ray there, or when nothing would.
    void Click(std::string_view path);
    void PointerDown(std::string_view path);
    void PointerUp(std::string_view path);
    // Presses the node, moves through the points (canvas units), `framesPerStep` frames at each, and releases at
    // the last one.
    void Drag(std::string_view path, const std::vector<Vec2>& points, int framesPerStep = 1);
    // A drag held over frames: moves the pointer (held or not) to a point in canvas units, then releases it
    // where it stands; each runs a frame. Between them the test may push, advance and check.
    void PointerMoveTo(Vec2 point);
    void PointerRelease();
    // Focuses the input field with a click, then types the text.
    void Type(std::string_view path, std::string_view text);
    // A key pressed for one frame (released before the next).
    void PressKey(Key key);
    void PressBack() { PressKey(Key::Escape); }

    // Reading what the player sees: the text of an input field, of a text on the node or of its first text
    // below; whether the selectable (or canvas group) on the node is interactable; the sprite an image shows.
    std::string Text(std::string_view path) const;
    bool IsInteractable(std::string_view path) const;
    std::string Sprite(std::string_view path) const;
    // Whether a tween (running or paused) moves the node or one of its components.
    bool IsTweening(std::string_view path) const;
    // The centre of the node's rectangle, in screen pixels.
    Vec2 ScreenCenterOf(std::string_view path) const;

    template <class T> T& Component(std::string_view path) const { return Get(path).Get<T>(); }

private:
    // The screen point at the node's centre, after checking that a press there reaches it.
    Vec2 PressPointOf(std::string_view path, const char* action) const;
    void Pointer(PointerAction action, Vec2 screen);

    std::unique_ptr<Engine> engine_;
    double frameSeconds_;
    Vec2 lastPointer_; // screen pixels of the last pointer input
};

} // namespace engine
