#pragma once

#include "lobby/lobby/PotPlaces.h"
#include "platform/engine/Component.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "shell/scenes/SceneId.h"
#include "shell/ui/LoopText.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class IncomingMessage;
}

namespace engine {
class Node;
}

namespace ui {
class Text;
}

namespace lobby {

class AvatarElement;

// The controller of the lobby scene, the first scene after Loading. On its first frame it asks for the player's
// own profile and place and registers the session's push handlers (SessionPushHandlers), which stay for the
// rest of the session; then it fills the top bar, the badges, the honour ticker and the pot board. It also
// moves the lobby's panels aside for the top-player chart and starts the lobby's own scene games.
class LobbyControl : public engine::Component {
public:
    // The live lobby controller; empty once it is destroyed.
    static inline engine::Ref<LobbyControl> instance;

    engine::Ref<AvatarElement> avatarControl;
    // Hidden until the own profile arrives.
    engine::Ref<engine::Node> imageTopBar;
    // By pot place (PotPlaces); a place beyond the list shows nowhere.
    std::vector<engine::Ref<ui::Text>> lobbyPotText;
    // The four panels OpenChart moves: the top bar, the bottom bar, the ticker and the game menu.
    std::vector<engine::Ref<engine::Node>> lobbyRtfListl;
    // The unread-mail count; its parent is the mail badge.
    engine::Ref<ui::Text> messNumTxt;
    // The event count; its parent is the event badge.
    engine::Ref<ui::Text> notiTxt;
    engine::Ref<shell::LoopText> loopText;

    // Every honour line received, the ticker's own list.
    std::shared_ptr<shell::LoopText::Lines> honourLines = std::make_shared<shell::LoopText::Lines>();
    // The pot last shown at each place.
    std::array<std::int32_t, PotPlaces::kCount> shownPotValues{};

    // The scene of a lobby scene game ("chest", "Bird", "fish"); none for any other code.
    static std::optional<shell::SceneId> SceneOfGame(std::string_view code);

    // A lobby button's scene game; any other code is a feature still in development, which says so.
    void EnterGame(const std::string& code);
    // Stops the lobby's sequences and, one frame later, loads the scene through the loading screen.
    void ProcessEnterGame(shell::SceneId scene);
    // Moves the lobby's panels out for the top-player chart, or back.
    void OpenChart(bool open);

    void OnOwnProfile(core::IncomingMessage& reply);
    void OnHonourList(core::IncomingMessage& reply);
    void OnEventCount(core::IncomingMessage& reply);
    void OnSpecialEventInfo(core::IncomingMessage& reply);
    void OnUnreadCount(core::IncomingMessage& push);
    void OnPotValues();
    void SetMailBadge(std::int32_t count);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine RequestOwnProfile();
    engine::Routine ProcessPotValue();
    engine::Routine SetHandler();
    engine::Routine SetChatHandler();
    engine::Routine LoadSceneNextFrame(shell::SceneId scene);
    engine::Routine CountUpPotText(engine::Ref<ui::Text> text, std::int32_t from, std::int32_t to);

    void RequestHonour();
    void RequestUnreadAndEvents();
    void GetSpecialEventInfo();

    engine::Connection potListener_;
    bool rejected_ = false; // a second lobby, destroying itself
};

} // namespace lobby
