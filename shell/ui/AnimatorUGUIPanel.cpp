/*
 * Shows and hides a panel in one of two ways: an animating panel through its animator's bool, any
 * other through its object's active state. Open puts the sound and the placement around
 * OpenPanelOnly, which sets isOpened and does the showing. Close does not go through
 * ClosePanelOnly: for an animating panel it also hands over to the lobby's popup stack, when there
 * is one.
 */
#include "shell/ui/AnimatorUGUIPanel.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "shell/ui/PanelUGUIControl.h"
#include "shell/ui/UiSound.h"

namespace shell {

void AnimatorUGUIPanel::OnAwake() {
    MainMenuUGUIBase::OnAwake();
    if (!anim) {
        anim = GetComponent<anim::Animator>();
    }
}

void AnimatorUGUIPanel::Open() {
    if (isOpened) {
        return;
    }
    if (isPopupOrPanel) {
        GetNode().SetAsLastSibling();
        // An upper anchor already at (1, 1) counts as stretched, so such a panel keeps its own
        // offsets.
        if (Rect().AnchorMax() != engine::Vec2{1, 1}) {
            StretchOverParent();
        }
    }
    PlayUiSound(SoundType::ShowPopUp);
    OpenPanelOnly();
}

void AnimatorUGUIPanel::OpenPanelOnly() {
    isOpened = true;
    GetNode().SetAsLastSibling();
    // An animating panel without an animator falls back to switching its object.
    if (isPopupOrPanel && anim) {
        SetOpenParameter(true);
    } else {
        GetNode().SetActive(true);
    }
}

void AnimatorUGUIPanel::ClosePanelOnly() {
    isOpened = false;
    if (isPopupOrPanel && anim) {
        SetOpenParameter(false);
    } else {
        GetNode().SetActive(false);
    }
}

void AnimatorUGUIPanel::CloseNotPlayAnimation() {
    isOpened = false;
    GetNode().SetActive(false);
}

void AnimatorUGUIPanel::Close() {
    PlayUiSound(SoundType::HidePopUp);
    if (!isPopupOrPanel) {
        OnCustomClose();
        GetNode().SetActive(false);
        return;
    }
    if (!isOpened) {
        return;
    }
    isOpened = false;
    SetOpenParameter(false);
    // isOpened is already false here, so a Close that comes back from this call ends at the check
    // above and does not reach the stack again.
    if (PanelUGUIControl* stack = PanelUGUIControl::Lobby()) {
        stack->CloseCurrentPopupAndOpenOrigin();
    }
}

void AnimatorUGUIPanel::ClearObject() {
    if (isCanDestroyOnClose) {
        engine::Destroy(GetNode());
    }
}

void AnimatorUGUIPanel::GetAnimator() {
    anim = GetComponent<anim::Animator>();
    if (!anim) {
        engine::Log::Warning("Not already add animator component");
    }
}

void AnimatorUGUIPanel::StretchOverParent() {
    Rect().SetAnchors({0, 0}, {1, 1}).SetPivot({0.5f, 0.5f}).SetOffsetMin({0, 0}).SetOffsetMax({0, 0});
}

void AnimatorUGUIPanel::SetOpenParameter(bool open) {
    if (anim::Animator* animator = anim.Get()) {
        animator->SetBool(kOpenParameter, open);
    }
}

} // namespace shell
