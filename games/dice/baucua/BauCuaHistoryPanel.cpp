/*
 * Fetches the player's bet history on opening and lists it in pooled rows. Open shows the panel,
 * sends the request and starts the scroll to the top without waiting; OnHistory fills the list
 * when the reply arrives. Close plays the entrance backwards and leaves the clean-up to a delayed
 * call, which Open cancels.
 */
#include "games/dice/baucua/BauCuaHistoryPanel.h"

#include "core/net/CommandMessage.h"
#include "core/net/GameClient.h"
#include "core/session/NetworkHub.h"
#include "core/util/ScrollHelper.h"
#include "games/dice/baucua/BauCuaMessages.h"
#include "games/dice/baucua/HistoryBauCuaRowEle.h"
#include "platform/engine/Node.h"
#include "platform/engine/Pools.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/ScrollRect.h"

#include <string>

namespace games::dice {
namespace {

constexpr std::string_view kCloseCall = "CloseHistory";

} // namespace

void BauCuaHistoryPanel::Awake() {
    // The pool outlives the panel, so a later panel finds it already there.
    if (!engine::Pools::Exists(std::string(kRowPool))) {
        engine::Pools::Create(std::string(kRowPool), true);
    }
}

void BauCuaHistoryPanel::Open() {
    // When the panel is reopened during its closing animation, the pending call would otherwise
    // hide it and take its rows away.
    CancelInvoke(kCloseCall);
    GetNode().SetActive(true);
    if (boardAnim) {
        boardAnim->Restart();
    }
    if (core::GameClient* client = core::NetworkHub::Client()) {
        core::CommandMessage request("BAUCUA.GET_INFO");
        request.WriteHeader();
        client->Send(
            std::move(request), *this, [this](core::IncomingMessage& reply) { OnHistory(reply); }, core::Reply::Awaited,
            core::Loading::Shown);
    }
    StartRoutine(core::ScrollHelper::ScrollToTop(scrollContent, kScrollSeconds));
}

void BauCuaHistoryPanel::OnHistory(core::IncomingMessage& reply) {
    // The whole body is read before the panel is tested or any row is made.
    std::vector<baucua::HistoryRow> rows = baucua::ReadHistory(reply);
    engine::Node* content = scrollContent ? scrollContent->Content() : nullptr;
    // A reply that comes once the panel has closed lists nothing.
    if (!content || !GetNode().ActiveSelf()) {
        return;
    }
    for (const baucua::HistoryRow& row : rows) {
        engine::Node* line = engine::Pools::Spawn(std::string(kRowPool), rowTemplate, content);
        if (!line) {
            return;
        }
        line->Rect().SetLocalPosition({0, 0, 0});
        line->Rect().SetLocalScale({1, 1, 1});
        line->SetAsLastSibling();
        if (auto* ele = line->GetComponent<HistoryBauCuaRowEle>()) {
            ele->SetData(row);
        }
        line->SetActive(true);
    }
}

void BauCuaHistoryPanel::Close() {
    // Without an animation the delay stays 0 and the closing call has nothing to wait for.
    float seconds = 0;
    if (boardAnim) {
        boardAnim->PlayBackwards();
        seconds = boardAnim->Duration();
    }
    Invoke(std::string(kCloseCall), seconds, [this] {
        // Rows go back while the list's content is still at hand, then the panel is hidden.
        ReturnRows();
        GetNode().SetActive(false);
    });
}

void BauCuaHistoryPanel::ReturnRows() {
    engine::Node* content = scrollContent ? scrollContent->Content() : nullptr;
    if (!content) {
        return;
    }
    // Counting down keeps the remaining indexes valid as despawned rows leave the content.
    for (std::size_t i = content->ChildCount(); i > 0; --i) {
        if (engine::Node* row = content->Child(i - 1)) {
            engine::Pools::Despawn(std::string(kRowPool), *row);
        }
    }
}

} // namespace games::dice
