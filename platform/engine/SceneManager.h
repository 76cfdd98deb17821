#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

// Collects the roots of a scene while its build function runs; they enter the world together when the scene
// becomes active.
class SceneBuilder {
public:
    Node& AddRoot(std::unique_ptr<Node> root);
    Node& CreateRoot(std::string name);

private:
    friend class SceneManager;
    std::vector<std::unique_ptr<Node>> roots_;
};

// A load running in the background: progress grows over several frames; the scene is built and replaces the
// current one when progress reaches 0.9 and activation is allowed, after which progress is 1 and done is set.
struct AsyncSceneLoad {
    std::string sceneName;
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

// Scenes are registered build functions, loaded by name. A load destroys every root that is not persistent,
// builds the new scene, and then raises `sceneLoaded` with its name. Loads asked for during a frame happen at
// its end.
class SceneManager {
public:
    using BuildFunction = std::function<void(SceneBuilder&)>;

    // The process-wide table of scenes.
    static void Register(std::string name, BuildFunction build);
    static bool IsRegistered(const std::string& name);
    // Makes `alias` build what `name` builds (as registered now), so one scene answers to two names; false, and
    // nothing registered, when `name` is no scene.
    static bool RegisterAlias(std::string alias, const std::string& name);

    // Frames a background load takes to reach 0.9.
    static constexpr int kBackgroundLoadFrames = 3;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    // Replaces the current scene at the end of this frame (or of the next one when no frame runs).
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);
    // Replaces the current scene now; for the app's first scene and for tests.
    bool LoadSceneNow(const std::string& name);

    const std::string& ActiveSceneName() const { return activeScene_; }

    // Each listener runs guarded: one that throws is logged and the others still hear the load.
    Signal<const std::string&> sceneLoaded;

    // End of each frame: carries out the loads that are due.
    void ProcessLoads();

private:
    void Activate(const std::string& name);

    Engine& engine_;
    std::string activeScene_;
    std::vector<std::string> pendingLoads_;
    std::vector<std::shared_ptr<AsyncSceneLoad>> backgroundLoads_;
};

// Static helpers on the current engine's scene manager.
namespace Scenes {
void Load(const std::string& name);
std::shared_ptr<AsyncSceneLoad> LoadAsync(const std::string& name);
const std::string& ActiveName();
} // namespace Scenes

} // namespace engine
