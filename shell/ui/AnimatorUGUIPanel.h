#pragma once

#include "platform/engine/Ref.h"
#include "shell/ui/MainMenuUGUIBase.h"

namespace anim {
class Animator;
}

namespace shell {

// The panel base that plays the popup sounds and, for a panel that animates (`isPopupOrPanel`), shows and hides
// through its animator's bool "open" instead of its object. The notification box is one.
class AnimatorUGUIPanel : public MainMenuUGUIBase {
public:
    static constexpr const char* kOpenParameter = "open";

    bool isPopupOrPanel = false;
    // The animator of the panel's own object, taken when the panel wakes if not set.
    engine::Ref<anim::Animator> anim;

    bool IsOpened() const override { return isOpened; }
    void OnAwake() override;
    void Open() override;
    void OpenPanelOnly() override;
    void ClosePanelOnly() override;
    void CloseNotPlayAnimation() override;
    void Close() override;

    // Destroys the panel when `isCanDestroyOnClose` is set; for its animations and controls.
    void ClearObject();
    void GetAnimator();

protected:
    bool isOpened = false;

private:
    void StretchOverParent();
    void SetOpenParameter(bool open);
};

} // namespace shell
