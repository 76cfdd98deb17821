#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "shell/ui/PopupType.h"

#include <cstdint>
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
class Image;
class Text;
struct PointerEventData;
} // namespace ui

namespace shell {

// The floating mini-game dock on the overlay's `miniContain`: a button the player drags anywhere on screen, whose
// tap opens a panel of the five floating mini games. While the Tài Xỉu window is closed the dock follows the
// Tài Xỉu turns itself and shows the phase's seconds on its button (or the last result, "TÀI" or "XỈU"), with
// a ring turning behind the count while bets are open.
//
// The server keeps one handler per push, so only one follower may hold the Tài Xỉu pushes: the Tài Xỉu window
// calls OnEnableTX before it enters the game and OnDisableTX once it has left it. Main thread.
class MiniGameControl : public engine::Component {
public:
    // The id of the count panel's pulse after a result; global in the tweening library.
    static constexpr std::string_view kIconTweenId = "MiniTxIcon";
    // The pushes the dock follows, in the order it subscribes them.
    static constexpr std::string_view kFollowedPushes[] = {"TAIXIU.PREPARE", "TAIXIU.START", "TAIXIU.SELL_GATE",
                                                           "TAIXIU.SHOW_RESULT"};

    // The dock of the live overlay, or null.
    static MiniGameControl* Current();

    // Set by the layout.
    engine::Ref<engine::Node> miniGameBtn; // the button the player drags
    engine::Ref<ui::Image> graphics;       // its face
    std::vector<std::string> spriteList;   // its pictures; 0: the closed state
    engine::Ref<engine::Node> gamesPanel;
    std::vector<engine::Ref<engine::Node>> posList; // drag bounds: 0 left, 1 right, 2 top, 3 bottom
    engine::Ref<ui::Text> txtCountDown;
    engine::Ref<ui::Text> txtCountDown2;
    engine::Ref<engine::Node> panelCountDown;
    engine::Ref<engine::Node> panelCountDown2;
    engine::Ref<engine::Node> timeSpinFX; // the ring behind the count

    // The pushes this dock subscribed when it last started to follow.
    std::vector<std::string> handlerCommands;
    std::int32_t spinSpeed = 1000; // degrees per second
    float spinStep = 0.1f;         // seconds between two turns of the ring
    std::int32_t countdownSeconds = 0;
    bool bettingPhase = false;
    bool isHeld = false; // the button is being dragged
    bool panelOpen = false;

    // Whether the dock holds the Tài Xỉu pushes now.
    bool Following() const { return following_; }

    // The Tài Xỉu window opens: the dock leaves the game before the window enters it.
    void OnEnableTX();
    // The Tài Xỉu window has left the game: the dock follows again.
    void OnDisableTX();
    // For a control of a layout that hands the game back the same way.
    void OnEnableSlotGame();
    // The session ends (the overlay's disconnect routine): the dock leaves the game while a client exists.
    void OnClose();

    // A tap on the button: opens the games panel, or closes it when it is open.
    void Show();
    // Shrinks and hides the games panel.
    void Close();

    void OnClickTaiXiu();
    void OnClickBauCua();
    void OnClickMiniPoker();
    void OnClickDaoMo();
    void OnClickHaiTac();

    // Pointer drags of the button (reported by its MiniGameButtonDrag).
    void OnBeginDrag(ui::PointerEventData& data);
    void OnDrag(ui::PointerEventData& data);
    void OnEndDrag(ui::PointerEventData& data);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FollowTaiXiu();
    void RegisterTaiXiuHandlers();
    // Removes the dock's push handlers and tells the server it leaves the game. Only while the dock follows, so
    // that it never takes away the Tài Xỉu window's handlers; with `leaveAnyway` the leave is sent regardless.
    void DelHandler(bool leaveAnyway = false);
    void ResetTaiXiuDisplay();

    void OnTaiXiuEnter(core::IncomingMessage& reply);
    void OnPrepare(core::IncomingMessage& push);
    void OnStart(core::IncomingMessage& push);
    void OnSellGate(core::IncomingMessage& push);
    void OnShowResult(core::IncomingMessage& push);

    void StartCountdown(int seconds);
    void OnTaiXiuState(std::string_view phase);
    void SetCountTexts(const std::string& text);
    void SetCountColor(engine::Color color);
    void ResetPulse();
    void StopRing();
    void HideRing();
    void Stop(engine::RoutineHandle& sequence);
    void OpenGame(PopupType popup);

    engine::Routine CountSequence(int seconds);
    engine::Routine RingSequence();
    engine::Routine PulseSequence();

    engine::RoutineHandle count_;
    engine::RoutineHandle ring_;
    engine::RoutineHandle pulse_;
    bool following_ = false;
};

} // namespace shell
