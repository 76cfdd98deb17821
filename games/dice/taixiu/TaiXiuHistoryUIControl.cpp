/*
 * Asks the server for the player's bets and lists them as pooled rows. Show starts the opening
 * animation and sends the request, and OnHistory turns the reply into rows when it arrives.
 * Closing runs the animation backwards and hides the panel after a delay, and disabling the panel
 * gives the rows back to the pool.
 */
#include "games/dice/taixiu/TaiXiuHistoryUIControl.h"

#include "core/net/CommandMessage.h"
#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "core/util/ScrollHelper.h"
#include "games/dice/taixiu/TaiXiuMessages.h"
#include "games/dice/taixiu/TaiXiuRowHistoryEle.h"
#include "platform/engine/Node.h"
#include "platform/engine/Pools.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/TweenAnimation.h"

#include <string>
#include <utility>

namespace games::dice {
namespace {

constexpr float kScrollSeconds = 1;

} // namespace

void TaiXiuHistoryUIControl::Awake() {
    // The pool outlives a scene, so a later panel finds it already there and must not create it
    // twice.
    if (!engine::Pools::Exists(kRowPool)) {
        engine::Pools::Create(kRowPool, true);
    }
}

void TaiXiuHistoryUIControl::Show() {
    // Reopening while the closing animation still runs would otherwise let the pending call hide
    // the panel again.
    CancelInvoke(kHideCall);
    GetNode().SetActive(true);
    if (boardAnim) {
        boardAnim->Restart();
    }
    if (core::GameClient* client = core::NetworkHub::Client()) {
        core::CommandMessage request("TAIXIU.GET_INFO");
        request.WriteHeader();
        client->Send(
            std::move(request), *this, [this](core::IncomingMessage& reply) { OnHistory(reply); }, core::Reply::Awaited,
            core::Loading::Shown);
    }
    if (scrollRect) {
        StartRoutine(core::ScrollHelper::ScrollToTop(scrollRect, kScrollSeconds));
    }
}

void TaiXiuHistoryUIControl::OnHistory(core::IncomingMessage& reply) {
    // Reads the whole reply before any row is spawned, so a short frame leaves no half-filled
    // list.
    std::vector<taixiu::HistoryEntry> entries = taixiu::ReadHistory(reply);
    engine::Node* content = contentPos.Get();
    if (!content || !rowTemplate) {
        return;
    }
    for (taixiu::HistoryEntry& entry : entries) {
        engine::Node* row = engine::Pools::Spawn(kRowPool, rowTemplate, content);
        if (!row) {
            return;
        }
        row->Rect().SetLocalScale({1, 1, 1}).SetLocalPosition({0, 0, 0});
        // A row taken from the pool may hold any place among its siblings; moving each to the end
        // keeps the server's order.
        row->SetAsLastSibling();
        if (auto* fields = row->GetComponent<TaiXiuRowHistoryEle>()) {
            // The server splits the result in two; the client only joins them.
            fields->LoadData(std::move(entry.matchNumber), std::move(entry.time), std::move(entry.gate),
                             entry.resultDice + "=" + entry.resultSum, std::move(entry.amountBet),
                             std::move(entry.amountRefunded), std::move(entry.amountReceived));
        }
    }
}

void TaiXiuHistoryUIControl::OnClickClose() {
    // Without an animation the delay stays 0 and the panel still hides through the same call.
    float seconds = 0;
    if (boardAnim) {
        boardAnim->PlayBackwards();
        seconds = boardAnim->Duration();
    }
    // A delayed call, not a routine: the window may hide meanwhile, and the panel must still end hidden.
    Invoke(std::string(kHideCall), seconds, [this] { Hide(); });
}

void TaiXiuHistoryUIControl::Hide() {
    GetNode().SetActive(false);
}

void TaiXiuHistoryUIControl::OnDisable() {
    if (engine::Pools::Exists(kRowPool)) {
        // Clears the whole pool, so only this panel's rows may be spawned from it.
        engine::Pools::DespawnAll(kRowPool);
    }
}

} // namespace games::dice
