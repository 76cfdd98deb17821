/*
 * Runs the dock: its count display, its games panel and the dragging of its button. Following
 * starts with an enter request and four push handlers; the reply and the pushes then feed
 * StartCountdown and OnTaiXiuState, which drive three routines for the count, the ring and the
 * pulse. The routines share `countdownSeconds` and `bettingPhase`: the count writes the seconds,
 * the ring reads them. `following_` decides whether the dock may remove handlers and whether a
 * late enter reply still counts. The panel and the drag code are independent of the turns, apart
 * from sharing the button.
 */
#include "shell/dock/MiniGameControl.h"

#include "core/net/CommandMessage.h"
#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "shell/dock/TaiXiuTime.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/sound/SoundNewManager.h"
#include "shell/ui/PopupManager.h"

#include <utility>

namespace shell {
namespace {

// The seconds field of a phase push: a signed byte, so a value above 127 reads negative and shows no count.
int ReadPhasePush(core::IncomingMessage& push) {
    // Reads advance through the message, so this byte must be taken before the seconds can be
    // reached.
    push.ReadByte(); // not used
    return push.ReadByte();
}

constexpr engine::Vec3 kRestScale{1, 1, 0};

} // namespace

// Null when there is no overlay, when it has no container, or when the container does not carry
// this component.
MiniGameControl* MiniGameControl::Current() {
    LoadingControl* overlay = LoadingControl::instance.Get();
    engine::Node* contain = overlay ? overlay->miniContain.Get() : nullptr;
    return contain ? contain->GetComponent<MiniGameControl>() : nullptr;
}

void MiniGameControl::OnEnable() {
    ResetTaiXiuDisplay();
    FollowTaiXiu();
}

void MiniGameControl::OnDisable() {
    DelHandler();
    ResetTaiXiuDisplay();
}

// The handlers go first, so that the window can subscribe the same pushes afterwards without the
// dock removing them.
void MiniGameControl::OnEnableTX() {
    DelHandler();
    ResetTaiXiuDisplay();
}

void MiniGameControl::OnDisableTX() {
    ResetTaiXiuDisplay();
    FollowTaiXiu();
}

void MiniGameControl::OnEnableSlotGame() {
    OnDisableTX();
}

// The leave is sent even if the window holds the game at this moment; in that case the window's
// handlers stay in place.
void MiniGameControl::OnClose() {
    DelHandler(true);
    ResetTaiXiuDisplay();
}

// Does nothing before login, so a dock enabled early starts to follow only at a later OnEnable or
// OnDisableTX.
void MiniGameControl::FollowTaiXiu() {
    if (!core::SessionState::LoggedIn) {
        return;
    }
    count_ = {};
    handlerCommands.clear();
    following_ = true;
    // The panels appear before any number is known; the texts stay empty from the reset until the
    // reply or a push arrives.
    if (panelCountDown) {
        panelCountDown->SetActive(true);
    }
    if (panelCountDown2) {
        panelCountDown2->SetActive(true);
    }
    if (core::GameClient* client = core::NetworkHub::Client()) {
        core::CommandMessage enter("TAIXIU.ENTER");
        enter.WriteHeader();
        client->Send(
            std::move(enter), *this, [this](core::IncomingMessage& reply) { OnTaiXiuEnter(reply); },
            core::Reply::Awaited, core::Loading::Shown);
    }
    RegisterTaiXiuHandlers();
}

void MiniGameControl::RegisterTaiXiuHandlers() {
    using Handler = void (MiniGameControl::*)(core::IncomingMessage&);
    // Paired by index with kFollowedPushes, so both lists must keep one order: entry 0 joins
    // TAIXIU.PREPARE to OnPrepare, entry 3 joins TAIXIU.SHOW_RESULT to OnShowResult.
    static constexpr Handler kHandlers[] = {&MiniGameControl::OnPrepare, &MiniGameControl::OnStart,
                                            &MiniGameControl::OnSellGate, &MiniGameControl::OnShowResult};
    core::GameClient* client = core::NetworkHub::Client();
    for (std::size_t i = 0; i < std::size(kFollowedPushes); ++i) {
        handlerCommands.emplace_back(kFollowedPushes[i]);
        if (client) {
            Handler handler = kHandlers[i];
            client->AddHandler(core::CommandName(kFollowedPushes[i]), *this,
                               [this, handler](core::IncomingMessage& push) { (this->*handler)(push); });
        }
    }
}

void MiniGameControl::DelHandler(bool leaveAnyway) {
    // Cleared before the client check, so an enter reply still on its way is ignored even without
    // a client, and a second call sends no second leave unless `leaveAnyway` asks for it.
    bool wasFollowing = std::exchange(following_, false);
    core::GameClient* client = core::NetworkHub::Client();
    if (!client || !(wasFollowing || leaveAnyway)) {
        return;
    }
    if (wasFollowing) {
        for (const std::string& command : handlerCommands) {
            client->RemoveHandler(core::CommandName(command));
        }
    }
    core::CommandMessage exit("TAIXIU.EXIT");
    exit.WriteHeader();
    client->Send(std::move(exit), core::Loading::Shown);
}

void MiniGameControl::ResetTaiXiuDisplay() {
    SetCountTexts("");
    HideRing();
    if (panelCountDown2) {
        panelCountDown2->SetActive(false);
    }
    if (panelCountDown) {
        panelCountDown->SetActive(false);
    }
    // Stopping the pulse routine does not end a pulse it has already started, since that runs on
    // in the tweening library; ResetPulse ends it.
    Stop(ring_);
    Stop(pulse_);
    Stop(count_);
    ResetPulse();
}

void MiniGameControl::OnTaiXiuEnter(core::IncomingMessage& reply) {
    // Only the phase and its seconds matter here; the rest of the reply is the Tài Xỉu window's.
    std::string phase = reply.ReadUnicodeString();
    int seconds = reply.ReadByte();
    if (!following_) {
        return; // the window took the game over while this answer was on its way
    }
    // The count starts before the phase is applied: a "bet" ring then has the new count to go by,
    // and the "..." of "sellGate" is not overwritten by the count's first number.
    StartCountdown(seconds);
    OnTaiXiuState(phase);
}

void MiniGameControl::OnPrepare(core::IncomingMessage& push) {
    int seconds = ReadPhasePush(push);
    if (!LoadingControl::instance) {
        return;
    }
    OnTaiXiuState("prepare");
    StartCountdown(seconds);
}

void MiniGameControl::OnStart(core::IncomingMessage& push) {
    int seconds = ReadPhasePush(push);
    if (!LoadingControl::instance) {
        return;
    }
    StartCountdown(seconds);
    OnTaiXiuState("bet");
}

void MiniGameControl::OnSellGate(core::IncomingMessage& push) {
    int seconds = ReadPhasePush(push);
    if (!LoadingControl::instance) {
        return;
    }
    StartCountdown(seconds);
    OnTaiXiuState("sellGate");
}

void MiniGameControl::OnShowResult(core::IncomingMessage& push) {
    push.ReadByte(); // not used
    // The three dice are read only to reach the side byte behind them.
    for (int die = 0; die < 3; ++die) {
        push.ReadByte();
    }
    int side = push.ReadByte();
    if (!LoadingControl::instance) {
        return;
    }
    // A count left running would replace the result with its next second.
    Stop(count_);
    SetCountTexts(side != 0 ? "XỈU" : "TÀI");
    Stop(pulse_);
    if (GetNode().IsLive()) {
        pulse_ = StartRoutine(PulseSequence());
    }
    // No branch carries this name, so the last one takes it: betting ends and the ring hides,
    // while the result text stays.
    OnTaiXiuState("waitTurn");
}

void MiniGameControl::StartCountdown(int seconds) {
    Stop(count_);
    // A count made while the dock is hidden never runs: the texts keep what they last showed.
    if (GetNode().IsLive()) {
        count_ = StartRoutine(CountSequence(seconds));
    }
}

engine::Routine MiniGameControl::CountSequence(int seconds) {
    // Zero is shown too: 3 gives 3, 2, 1, 0, a second each. A negative start shows nothing and
    // leaves `countdownSeconds` as it was.
    for (int count = seconds; count >= 0; --count) {
        SetCountTexts(std::to_string(count));
        countdownSeconds = count;
        co_await engine::Seconds{1};
    }
}

void MiniGameControl::OnTaiXiuState(std::string_view phase) {
    // Every phase starts from the first colour with betting off; only "bet" turns betting on
    // again. This also ends a ring loop, which checks the flag on each pass.
    SetCountColor(kTaiXiuTimeColors[0]);
    bettingPhase = false;
    if (phase == "bet") {
        bettingPhase = true;
        StopRing();
        if (timeSpinFX) {
            // Each betting phase starts its ring from the same angle.
            timeSpinFX->Rect().SetRotationZ(0);
            timeSpinFX->SetActive(true);
        }
        if (GetNode().IsLive()) {
            ring_ = StartRoutine(RingSequence());
        }
    } else if (phase == "prepare") {
        Stop(pulse_);
        ResetPulse();
        StopRing();
        HideRing();
    } else if (phase == "sellGate") {
        StopRing();
        HideRing();
        SetCountTexts("..."); // until the count started just before shows its next second
    } else {
        StopRing();
        HideRing();
    }
}

engine::Routine MiniGameControl::RingSequence() {
    // The count stops at 0 and never goes below it, so a finished count does not end the ring; the
    // next phase does.
    while (countdownSeconds >= 0 && bettingPhase) {
        TaiXiuRingStep step = TaiXiuRingStepFor(countdownSeconds);
        spinSpeed = step.spinSpeed;
        SetCountColor(step.color);
        if (timeSpinFX) {
            engine::RectTransform& ring = timeSpinFX->Rect();
            ring.SetRotationZ(ring.RotationZ() + engine::Time::DeltaTime() * static_cast<float>(spinSpeed));
        }
        co_await engine::Seconds{spinStep};
    }
}

engine::Routine MiniGameControl::PulseSequence() {
    co_await engine::NextFrame{};
    if (!panelCountDown) {
        co_return;
    }
    // The callback holds a reference instead of a pointer, because the panel may be destroyed
    // while the pulse runs.
    engine::Ref<engine::Node> panel = panelCountDown;
    tween::DOScale(*panelCountDown, 1.2f, 0.125f)
        .SetLoops(1400, tween::LoopType::Yoyo)
        .SetId(std::string(kIconTweenId))
        .OnComplete([panel] {
            if (panel) {
                panel->Rect().SetLocalScale(kRestScale);
            }
        });
}

// Killing the tween leaves the panel at whatever size it had reached, so the rest scale is set by
// hand.
void MiniGameControl::ResetPulse() {
    tween::Tweens::Kill(kIconTweenId);
    if (panelCountDown) {
        panelCountDown->Rect().SetLocalScale(kRestScale);
    }
}

void MiniGameControl::StopRing() {
    Stop(ring_);
}

void MiniGameControl::HideRing() {
    if (timeSpinFX) {
        timeSpinFX->SetActive(false);
    }
}

void MiniGameControl::Stop(engine::RoutineHandle& sequence) {
    if (sequence) {
        StopRoutine(sequence);
        // The emptied handle makes a repeated stop do nothing.
        sequence = {};
    }
}

void MiniGameControl::SetCountTexts(const std::string& text) {
    for (ui::Text* count : {txtCountDown.Get(), txtCountDown2.Get()}) {
        if (count) {
            count->SetText(text);
        }
    }
}

void MiniGameControl::SetCountColor(engine::Color color) {
    for (ui::Text* count : {txtCountDown.Get(), txtCountDown2.Get()}) {
        if (count) {
            count->SetColor(color);
        }
    }
}

void MiniGameControl::Show() {
    // A click that arrives while the button is still being dragged must not open or close the
    // panel.
    if (isHeld) {
        return;
    }
    if (panelOpen) {
        if (graphics && !spriteList.empty()) {
            graphics->SetSprite(spriteList[0]);
        }
        Close();
        return;
    }
    if (!gamesPanel) {
        return;
    }
    // A close still shrinking the panel would hide it once this opening is under way.
    tween::Tweens::Kill(*gamesPanel);
    gamesPanel->SetActive(true);
    tween::DOScale(*gamesPanel, engine::Vec3{1.1f, 1.1f, 0}, 0.5f).SetEase(tween::Ease::OutBack);
    panelOpen = true;
}

void MiniGameControl::Close() {
    // Flipped before the shrinking ends, so a tap during it opens the panel again instead of
    // closing it twice.
    panelOpen = false;
    if (!gamesPanel) {
        return;
    }
    // An opening still under way would pull the scale against this one.
    tween::Tweens::Kill(*gamesPanel);
    engine::Ref<engine::Node> panel = gamesPanel;
    tween::DOScale(*gamesPanel, engine::Vec3{0.01f, 0.1f, 0}, 0.2f).OnComplete([panel] {
        if (panel) {
            panel->SetActive(false);
        }
    });
}

void MiniGameControl::OnClickTaiXiu() {
    OpenGame(PopupType::TaiXiu);
}
void MiniGameControl::OnClickBauCua() {
    OpenGame(PopupType::BauCua);
}
void MiniGameControl::OnClickMiniPoker() {
    OpenGame(PopupType::MiniPoker);
}
void MiniGameControl::OnClickDaoMo() {
    OpenGame(PopupType::DaoMo);
}
void MiniGameControl::OnClickHaiTac() {
    OpenGame(PopupType::HaiTac);
}

void MiniGameControl::OpenGame(PopupType popup) {
    // Sound and popups are each optional here; the panel closes even when one of them is absent.
    if (engine::Ref<SoundNewManager> sound = SoundNewManager::Instance()) {
        sound->PlayAudioSE(SoundType::ClickButton);
    }
    if (engine::Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->ShowPopup(popup, {});
    }
    Close();
}

void MiniGameControl::OnBeginDrag(ui::PointerEventData& /*data*/) {
    isHeld = true;
}

void MiniGameControl::OnDrag(ui::PointerEventData& data) {
    Close();
    if (miniGameBtn) {
        miniGameBtn->Rect().SetWorldPosition({data.position.x, data.position.y, 0});
    }
}

// Let go near an edge of the drag area, the button settles a little inside it; anywhere else it stays where
// it was let go.
void MiniGameControl::OnEndDrag(ui::PointerEventData& data) {
    // Released before the marker check, so a layout without markers does not leave the dock deaf
    // to taps.
    isHeld = false;
    if (!miniGameBtn || posList.size() < 4 || !posList[0] || !posList[1] || !posList[2] || !posList[3]) {
        return;
    }
    float left = posList[0]->Rect().WorldPosition().x;
    float right = posList[1]->Rect().WorldPosition().x;
    float top = posList[2]->Rect().WorldPosition().y;
    float bottom = posList[3]->Rect().WorldPosition().y;
    engine::Vec3 at = miniGameBtn->Rect().WorldPosition();
    float x = at.x;
    float y = at.y;
    // Each axis is tested alone, so a corner moves both. With top at 490, a release at 480 has
    // passed 475 and settles at 460, while one at 470 keeps its height.
    if (y >= top - 15) {
        y = top - 30;
    } else if (y <= bottom + 15) {
        y = bottom + 30;
    }
    if (x >= right - 15) {
        x = right - 30;
    } else if (x <= left + 15) {
        x = left + 30;
    }
    // Exact comparison is enough: both values are untouched copies unless an edge branch replaced
    // them.
    if (x == at.x && y == at.y) {
        miniGameBtn->Rect().SetWorldPosition({data.position.x, data.position.y, 0});
    } else {
        miniGameBtn->Rect().SetWorldPosition({x, y, 0});
    }
}

} // namespace shell
