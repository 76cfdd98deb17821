#include "shell/scenes/SceneServiceTemplates.h"

#include "platform/engine/Resources.h"
#include "shell/scenes/GameManager.h"
#include "shell/scenes/SceneManager.h"

namespace shell {
namespace {

// Every scene a road of the client loads. GamePlay is loaded by none, and None is no scene. The scenes keep the
// music that is playing, so no entry names a clip of its own.
constexpr SceneId kLoadableScenes[] = {
    SceneId::StartScene, SceneId::Loading,   SceneId::Lobby,  SceneId::sceneLoading, SceneId::Dragon,  SceneId::Fire,
    SceneId::Gods,       SceneId::TableList, SceneId::TLMN,   SceneId::Phom,         SceneId::MauBinh, SceneId::Chan,
    SceneId::Table,      SceneId::XiTo,      SceneId::XiDach, SceneId::Poker,        SceneId::XocDia,
};

std::unique_ptr<engine::Node> BuildSceneManager() {
    auto node = engine::Node::Create("SceneManager");
    auto& loader = node->AddComponent<QJSceneManager::SceneManager>();
    for (SceneId id : kLoadableScenes) {
        loader.listScene.push_back({id, nullptr});
    }
    return node;
}

std::unique_ptr<engine::Node> BuildGameManager() {
    auto node = engine::Node::Create("GameManager");
    node->AddComponent<GameManager>();
    return node;
}

} // namespace

void RegisterSceneManagerTemplate() {
    engine::Resources::Register("Managers/SceneManager", BuildSceneManager);
}

void RegisterGameManagerTemplate() {
    engine::Resources::Register("Managers/GameManager", BuildGameManager);
}

} // namespace shell
