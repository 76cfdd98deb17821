#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "shell/ui/BoxedValues.h"
#include "shell/ui/PopupType.h"

#include <functional>
#include <string_view>

namespace tween {
class TweenAnimation;
}

namespace shell {

// Every popup window: created once by the popup manager from its template, kept hidden, and opened, closed and
// re-registered through the manager by its `Type`. A popup counts as shown while its own object is active; the
// manager opens only a popup that is not shown.
//
// A popup class overrides Open and Close and follows one contract: Open shows the popup's own object, restarts
// its board tween and then does its own work; Close plays the board tween backwards and hides the own object
// once the tween has run back (ShowWithBoard and CloseWithBoard below). A popup without a class of its own uses
// this base directly, with `Container` set to its own object.
class UguiPopUpBase : public engine::Component {
public:
    // The name of the delayed call that ends a close.
    static constexpr std::string_view kCloseCall = "CloseWithBoard";

    PopupType Type = PopupType::None;
    // What the base operations show and hide; may be absent.
    engine::Ref<engine::Node> Container;
    // At creation a full-screen popup fills its anchors; any other is put at the centre at scale 1.
    bool isFullScreen = true;

    // Called by the manager right after it made the popup.
    virtual void DisableOnAwake();
    virtual void Close();
    // Called on every popup after a lost connection, so that a popup can register its server listeners anew.
    virtual void RegisterListenerAgain() {}
    virtual void Open(const BoxedValues& args);

    bool IsShown() const;

protected:
    // The first half of the contract: the own object shown and the board's entrance played from its start.
    void ShowWithBoard(tween::TweenAnimation* board);
    // The second half: the board played backwards and, once it has run back (and `extraSeconds` more, in game
    // time), `finish`, which by default hides the own object. It runs also when the popup was hidden meanwhile.
    void CloseWithBoard(tween::TweenAnimation* board, std::function<void()> finish = {}, float extraSeconds = 0);
    void HideOwnObject();

private:
    void ShowContainer(bool shown);
};

} // namespace shell
