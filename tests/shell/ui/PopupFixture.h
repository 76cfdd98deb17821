#pragma once

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/engine/Node.h"
#include "platform/store/Settings.h"
#include "platform/testing/TestDriver.h"
#include "platform/tween/TweenAnimation.h"
#include "shell/sound/SoundManagerTemplate.h"
#include "shell/sound/SoundNewManager.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/PopupManagerTemplate.h"
#include "shell/ui/PopupTemplates.h"
#include "shell/ui/PrefabBuilders.h"
#include "shell/ui/UguiPopUpBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace popuptest {

inline constexpr float kBoardSeconds = 0.3f;

// A popup that follows the popups' contract and counts what the manager asks of it.
class RecordingPopup : public shell::UguiPopUpBase {
public:
    int opened = 0;
    int closed = 0;
    int reregistered = 0;
    shell::BoxedValues lastArgs;
    engine::Ref<tween::TweenAnimation> board;

    void Open(const shell::BoxedValues& args) override {
        ++opened;
        lastArgs = args;
        ShowWithBoard(board.Get());
    }
    void Close() override {
        ++closed;
        CloseWithBoard(board.Get());
    }
    void RegisterListenerAgain() override { ++reregistered; }
};

inline std::unique_ptr<engine::Node> BuildRecordingPopup(const std::string& name, shell::PopupType type,
                                                         bool fullScreen = true) {
    auto node = engine::Node::Create(name);
    if (fullScreen) {
        node->Rect().SetAnchors({0, 0}, {1, 1}).SetOffsetMin({30, 40}).SetOffsetMax({-50, -60});
    } else {
        shell::prefab::Place(*node, {300, 200}, {600, 400}).SetLocalScale({0.5f, 0.5f, 1});
    }
    auto& popup = node->AddComponent<RecordingPopup>();
    popup.Type = type;
    popup.isFullScreen = fullScreen;
    popup.Container = node.get();
    tween::TweenRecipe recipe;
    recipe.property = tween::TweenProperty::Scale;
    recipe.from = engine::Vec3{0.5f, 0.5f, 1};
    recipe.duration = kBoardSeconds;
    recipe.autoPlay = false;
    engine::Node& board = node->CreateChild("Board");
    popup.board = board.AddComponent<tween::TweenAnimation>(recipe);
    return node;
}

inline void RegisterRecordingPopup(shell::PopupList list, const std::string& name, shell::PopupType type,
                                   bool fullScreen = true) {
    shell::RegisterPopupTemplate(list, "Popups/" + name,
                                 [name, type, fullScreen] { return BuildRecordingPopup(name, type, fullScreen); });
}

// A headless engine with the sound service and the popup manager's template; each test registers the popup
// templates it needs before it first reaches the manager.
class PopupFixture : public testing::Test {
protected:
    PopupFixture() {
        store::Settings::Open(":memory:");
        shell::PopupTemplates::Clear();
        shell::RegisterSoundNewManagerTemplate();
        shell::RegisterPopupManagerTemplate();
        shell::SoundNewManager::Instance()->Init();
    }
    ~PopupFixture() override { shell::PopupTemplates::Clear(); }

    engine::TestDriver driver;

    // The manager, made on first use and named by its start-up step as the app does.
    shell::PopupManager& Manager() {
        if (!made_) {
            shell::PopupManager::Instance()->Init();
            made_ = true;
            driver.Frames(1);
        }
        return *shell::PopupManager::Instance();
    }
    RecordingPopup& Popup(shell::PopupType type) {
        auto* popup = dynamic_cast<RecordingPopup*>(Manager().GetPopup(type));
        if (!popup) {
            throw std::runtime_error("no recording popup of that type");
        }
        return *popup;
    }

    // How many times the effects source played the clip of a kind of sound.
    size_t Played(shell::SoundType type) const {
        return audio::AudioSystem::Current().Recorder()->PlayedClip(shell::SoundTypeName(type)).size();
    }

private:
    bool made_ = false;
};

} // namespace popuptest
