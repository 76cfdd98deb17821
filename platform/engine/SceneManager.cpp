#include "platform/engine/SceneManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, SceneManager::BuildFunction>& Registry() {
    static std::map<std::string, SceneManager::BuildFunction> registry;
    return registry;
}
} // namespace

Node& SceneBuilder::AddRoot(std::unique_ptr<Node> root) {
    roots_.push_back(std::move(root));
    return *roots_.back();
}

Node& SceneBuilder::CreateRoot(std::string name) {
    return AddRoot(Node::Create(std::move(name)));
}

void SceneManager::Register(std::string name, BuildFunction build) {
    Registry()[std::move(name)] = std::move(build);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return Registry().count(name) > 0;
}

bool SceneManager::RegisterAlias(std::string alias, const std::string& name) {
    auto found = Registry().find(name);
    if (found == Registry().end()) {
        return false;
    }
    BuildFunction build = found->second;
    Registry()[std::move(alias)] = std::move(build);
    return true;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
        return;
    }
    pendingLoads_.push_back(name);
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<AsyncSceneLoad>();
    load->sceneName = name;
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
        load->isDone = true;
        return load;
    }
    backgroundLoads_.push_back(load);
    return load;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
        return false;
    }
    Activate(name);
    return true;
}

void SceneManager::Activate(const std::string& name) {
    // The old scene goes first, so that whatever the build puts into the world (a root made through the
    // engine rather than the builder, a pool made for the scene) belongs to the new scene and stays.
    std::vector<Node*> leaving;
    for (const auto& root : engine_.Roots()) {
        if (!root->Persistent()) {
            leaving.push_back(root.get());
        }
    }
    for (Node* root : leaving) {
        engine_.DestroyNow(*root);
    }
    activeScene_ = name;

    SceneBuilder builder;
    BuildFunction build = Registry()[name];
    Engine::Guard(nullptr, ("building scene " + name).c_str(), [&] { build(builder); });
    for (auto& root : builder.roots_) {
        engine_.AddRoot(std::move(root));
    }
    sceneLoaded.RaiseEach(
        [&](const auto& listener) { Engine::Guard(nullptr, "scene loaded", [&] { listener(name); }); });
}

void SceneManager::ProcessLoads() {
    if (!pendingLoads_.empty()) {
        // Of several loads asked for in one frame, the last one wins, as each replaces the one before.
        std::string name = pendingLoads_.back();
        pendingLoads_.clear();
        Activate(name);
    }
    for (size_t i = 0; i < backgroundLoads_.size();) {
        auto load = backgroundLoads_[i];
        if (load->progress < 0.9f) {
            load->progress = std::min(0.9f, load->progress + 0.9f / kBackgroundLoadFrames);
        }
        if (load->progress >= 0.9f && load->allowSceneActivation) {
            backgroundLoads_.erase(backgroundLoads_.begin() + static_cast<std::ptrdiff_t>(i));
            Activate(load->sceneName);
            load->progress = 1;
            load->isDone = true;
            continue;
        }
        ++i;
    }
}

void Scenes::Load(const std::string& name) {
    Engine::Current().Scenes().LoadScene(name);
}
std::shared_ptr<AsyncSceneLoad> Scenes::LoadAsync(const std::string& name) {
    return Engine::Current().Scenes().LoadSceneAsync(name);
}
const std::string& Scenes::ActiveName() {
    return Engine::Current().Scenes().ActiveSceneName();
}

} // namespace engine
