/*
 * Asks the server for a game's top players and shows them as rows cloned from a template. Enabling
 * the panel picks a tab, which leads through ChangeChartType to LoadData; that clears the old rows
 * and sends the request, and OnTopPlayers adds the new ones when the reply arrives. The selection
 * lives in currentGame and chartType, so changing one reloads the chart with the other kept.
 */
#include "lobby/social/ChartControl.h"

#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "lobby/lobby/LobbyControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <utility>

namespace lobby {
namespace {

struct TopPlayer {
    std::int64_t avatarNumber = 0;
    std::string nickName;
    std::int64_t amount = 0;
};

// The reply after the status byte, read whole before a row is shown.
std::vector<TopPlayer> ReadTopPlayers(core::IncomingMessage& reply) {
    // A count of zero or less gives an empty list.
    const int count = reply.ReadByte();
    std::vector<TopPlayer> players;
    for (int i = 0; i < count; ++i) {
        TopPlayer player;
        player.avatarNumber = reply.ReadLong();
        player.nickName = reply.ReadUnicodeString();
        reply.ReadUnicodeString(); // not shown
        player.amount = reply.ReadLong();
        players.push_back(std::move(player));
    }
    return players;
}

// The command table has no code for the chart: it goes out with code 0, and its reply is awaited under code 0.
core::CommandMessage TopPlayersRequest(std::string_view gameCode, int chartType) {
    core::CommandMessage message("UTIL.TOP_GAME_PLAYER");
    message.WriteHeader();
    message.WriteUnicodeString(gameCode);
    message.WriteByte(chartType);
    return message;
}

} // namespace

void ChartControl::OnEnable() {
    // Parts 3 and 0 come in at once; part 1 follows in LoadData, and part 2 once a reply has been
    // read.
    Slide(3, 0, 0);
    Slide(0, 0, 0);
    // Resetting to 0 lets the call with 2 pass the same-type check. Without it, a panel closed on
    // tab 2 would load nothing when shown again.
    chartType = 0;
    currentGame = "minipoker";
    ChangeChartType(2);
}

void ChartControl::Slide(std::size_t part, float x, float y) const {
    if (engine::Node* node = rtfs[part].Get()) {
        tween::DOAnchorPos(*node, {x, y}, kSlideSeconds);
    }
}

void ChartControl::ChangeChartType(int type) {
    if (type == chartType) {
        return;
    }
    for (std::size_t i = 0; i < btns.size(); ++i) {
        ui::Button* tab = btns[i].Get();
        if (!tab) {
            continue;
        }
        // For type 2, tab 2 gets sprts[0] and stops taking presses, while tabs 0 and 1 get
        // sprts[1] and take them.
        const bool chosen = static_cast<int>(i) == type;
        if (auto* face = tab->GetNode().GetComponent<ui::Image>()) {
            face->SetSprite(sprts[chosen ? 0 : 1]);
        }
        tab->SetInteractable(!chosen);
    }
    chartType = type;
    LoadData(currentGame);
}

void ChartControl::LoadData(std::string_view gameCode) {
    // Labels and codes are matched by index. A code outside gameCodes highlights no label but is
    // still requested.
    for (std::size_t i = 0; i < txts.size(); ++i) {
        if (ui::Text* label = txts[i].Get()) {
            label->SetFont(fonts[gameCodes[i] == gameCode ? 0 : 1]);
            label->SetFontSize(kLabelFontSize);
        }
    }
    // ChangeChartType passes a view of currentGame itself, so the text is copied into a temporary
    // before the assignment replaces it. After this line gameCode may dangle; use currentGame.
    currentGame = std::string(gameCode);
    Slide(1, 12, 19);
    RemoveRows();
    if (core::GameClient* client = core::NetworkHub::Client()) {
        client->Send(
            TopPlayersRequest(currentGame, chartType), *this,
            [this](core::IncomingMessage& reply) { OnTopPlayers(reply); }, core::Reply::Awaited, core::Loading::Shown);
    }
}

void ChartControl::RemoveRows() {
    engine::Node* row = gojs.empty() ? nullptr : gojs[0].Get();
    engine::Node* list = row ? row->Parent() : nullptr;
    if (!list) {
        return;
    }
    for (std::size_t i = 0; i < list->ChildCount(); ++i) {
        // The template row stays, because AddRow finds the list through its parent.
        if (list->Child(i) != row) {
            engine::Destroy(*list->Child(i));
        }
    }
}

void ChartControl::OnTopPlayers(core::IncomingMessage& reply) {
    const std::vector<TopPlayer> players = ReadTopPlayers(reply);
    // The rank is the player's place in the reply, counted from 1.
    for (std::size_t i = 0; i < players.size(); ++i) {
        AddRow(static_cast<int>(i) + 1, players[i].avatarNumber, players[i].nickName, players[i].amount);
    }
    Slide(2, 190, 19);
}

void ChartControl::AddRow(int rank, std::int64_t avatarNumber, const std::string& nickName, std::int64_t amount) {
    engine::Node* row = gojs.empty() ? nullptr : gojs[0].Get();
    if (!row || !row->Parent() || !rowTemplate) {
        return;
    }
    engine::Node* made = engine::Instantiate(rowTemplate, row->Parent());
    if (!made) {
        return;
    }
    engine::Node& copy = *made;
    copy.SetName(std::to_string(rank));
    const std::vector<ui::Text*> texts = copy.GetComponentsInChildren<ui::Text>(true);
    // Texts are taken by position, so the prefab must keep the order rank, nick name, amount. With
    // fewer than three, none is set but the row still appears.
    if (texts.size() >= 3) {
        texts[0]->SetText(std::to_string(rank));
        texts[1]->SetText(nickName); // its label shows markup as typed
        texts[2]->SetText(core::NetworkHub::FormatMoney(amount, false));
    }
    copy.SetActive(true);
    tween::DOShakeScale(copy, 0.2f, 1, 10, 90, true);
    // The built-in avatar of the row's number, taken as its low 32 bits.
    const int avatar = static_cast<int>(static_cast<std::uint32_t>(avatarNumber));
    for (ui::Image* image : copy.GetComponentsInChildren<ui::Image>(true)) {
        // An image on the row's own node is passed over; the first one below it is the avatar, and
        // the loop ends there.
        if (&image->GetNode() != &copy) {
            StartRoutine(core::NetworkHub::LoadImage(*image, core::NetworkHub::FakeAvatarUrl("", avatar), false));
            break;
        }
    }
}

void ChartControl::Close() {
    Slide(0, 0, 160);
    Slide(1, -500, 19);
    Slide(2, 1500, 19);
    // Part 3 carries the completion callback, so hiding the panel and bringing the lobby back
    // depend on it being bound.
    engine::Node* last = rtfs[3].Get();
    if (!last) {
        return;
    }
    tween::DOAnchorPos(*last, {0, 160}, kSlideSeconds).OnComplete([this] {
        // All four slides last kSlideSeconds, so the panel is hidden only when they are done.
        // Deactivating it also lets OnEnable run afresh the next time it is shown.
        GetNode().SetActive(false);
        if (LobbyControl* lobby = LobbyControl::instance.Get()) {
            lobby->OpenChart(false);
        }
    });
}

} // namespace lobby
