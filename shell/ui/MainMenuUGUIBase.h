#pragma once

#include "platform/engine/Component.h"
#include "shell/ui/BoxedValues.h"
#include "shell/ui/WindowType.h"

#include <functional>
#include <vector>

namespace shell {

// The base of every panel of the lobby's panel stack (PanelUGUIControl). A panel knows the panels it was opened
// over, as a stack whose top is its origin, and a stack of actions to run when it is shown again as an origin
// (an entry may be empty).
class MainMenuUGUIBase : public engine::Component {
public:
    using Action = std::function<void()>;

    WindowType windowType = WindowType::None;
    // ClearObject destroys the panel when it closes.
    bool isCanDestroyOnClose = false;
    std::vector<WindowType> originPanelTypes;
    std::vector<Action> listActionCallBackOpenParentAgain;

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnCustomOpen(const BoxedValues& /*args*/) {}
    virtual void OnCustomClose() {}
    virtual bool IsOpened() const = 0;
    virtual bool CanClose() const { return true; }
    virtual void Open() {}
    virtual void Close() = 0;
    virtual void OpenPanelOnly() = 0;
    virtual void ClosePanelOnly() = 0;
    virtual void CloseNotPlayAnimation() = 0;

    // The top of `originPanelTypes`; None when it is empty.
    WindowType originPanelType() const;
    // Pushes the type; None instead removes the top entry.
    void SetOriginPanelType(WindowType type);
    void RemoveParent();
    void AddCallBack(Action action);
    // Runs the top action when it is not empty, then removes the top entry.
    void CallActionOpenParentAgain();
    // Shown again as an origin: its own origin entry goes.
    void OpenPanelParent(const BoxedValues& args);
    void OpenPanelWithoutCloseParent() { OpenPanelOnly(); }
    void ClosePanelWithoutOpenParent() { ClosePanelOnly(); }

protected:
    void Awake() override { OnAwake(); }
    void Start() override { OnStart(); }
};

} // namespace shell
