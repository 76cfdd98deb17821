#pragma once

#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/SessionState.h"
#include "lobby/lobby/SessionPushHandlers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Pools.h"
#include "platform/ui/Text.h"
#include "shell/sound/SoundManagerTemplate.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/PopupTemplates.h"
#include "tests/shell/overlay/OverlayFixture.h"

#include <string>
#include <vector>

namespace socialtest {

using overlaytest::Code;
using overlaytest::Frame;
using overlaytest::FrameReader;

// A table's player record as the seat reads it.
struct SeatedRecord {
    std::int64_t playerId = 0;
    std::string nickName;
    std::int64_t chipBalance = 0;
    bool isOwner = false;

    std::int64_t PlayerId() const { return playerId; }
    const std::string& NickName() const { return nickName; }
    std::int64_t ChipBalance() const { return chipBalance; }
    bool IsOwner() const { return isOwner; }
};

// The overlay (with its avatars and emoji) and the popup manager in a headless engine, on the scripted server
// when a test connects; with the lobby's session-wide chat handlers in front of the screens, as in the app.
class SocialFixture : public overlaytest::OverlayFixture {
protected:
    SocialFixture() {
        shell::PopupTemplates::Clear();
        shell::RegisterSoundNewManagerTemplate();
    }
    ~SocialFixture() override { shell::PopupTemplates::Clear(); }

    shell::PopupManager& Popups() {
        shell::PopupManager& popups = *shell::PopupManager::Instance();
        popups.Init();
        return popups;
    }

    core::GameClient& ConnectWithChatHandlers() {
        core::GameClient& client = Connect();
        lobby::SessionPushHandlers::RegisterBroadcastHandler(client);
        lobby::SessionPushHandlers::RegisterChatHandler(client);
        return client;
    }
    static Frame Broadcast(const std::string& sender, const std::string& text, int channel,
                           const std::string& emoji = "-1") {
        return std::move(Frame(Code("BROADCAST")).Ascii(sender).Unicode(text).Ascii(emoji).Byte(channel));
    }
    static Frame ChatMsg(int type, const std::string& sender, const std::string& text, int channel) {
        return std::move(Frame(Code("CHAT.MSG")).Byte(type).Ascii(sender).Unicode(text).Ascii("").Byte(channel));
    }
    // Checks a "CHAT.LOAD" frame: the channel, 0, 80 lines, 0, and nothing behind.
    static auto HistoryRequestOf(int channel) {
        return [channel](FrameReader& r) {
            EXPECT_EQ(r.Byte(), channel);
            EXPECT_EQ(r.Byte(), 0);
            EXPECT_EQ(r.Byte(), 80);
            EXPECT_EQ(r.Long(), 0);
            EXPECT_EQ(r.Remaining(), 0u);
        };
    }
    // A history reply of rows (sender, text), in reply order.
    static auto History(std::vector<std::pair<std::string, std::string>> rows) {
        return [rows = std::move(rows)](Frame& f) {
            f.Byte(static_cast<int>(rows.size()));
            for (std::size_t i = 0; i < rows.size(); ++i) {
                f.Long(static_cast<std::int64_t>(i)).Ascii(rows[i].first).Unicode(rows[i].second);
            }
        };
    }

    // The texts of the lines under a list's content, as drawn (without markup), in child order; the hidden
    // template line is left out.
    static std::vector<std::string> Shown(const engine::Node& content) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < content.ChildCount(); ++i) {
            const engine::Node& line = *content.Child(i);
            if (line.ActiveSelf()) {
                lines.push_back(line.Get<ui::Text>().PlainText());
            }
        }
        return lines;
    }
    static std::size_t SpawnedIn(const std::string& pool) {
        return engine::Engine::Current().Service<engine::PoolManager>().Spawned(pool).size();
    }
};

} // namespace socialtest
