#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A headless engine on a manual clock for tests: every frame lasts exactly `frameSeconds`, so a test says how
// much time passes and every timing is exact. Tests read like a player's session: build or load a scene,
// advance, find nodes by path, read their state.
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
    // Get throws a test-friendly error naming the nearest existing path.
    Node* Find(std::string_view path) const;
    Node& Get(std::string_view path) const;
    bool IsActive(std::string_view path) const; // active in the hierarchy

    template <class T> T& Component(std::string_view path) const {
        Node& node = Get(path);
        T* component = node.GetComponent<T>();
        if (!component) {
            throw std::runtime_error("no component of the asked type on " + std::string(path));
        }
        return *component;
    }

private:
    std::string NearestPath(std::string_view path) const;

    std::unique_ptr<Engine> engine_;
    double frameSeconds_;
};

} // namespace engine
