/*
 * Works out the alpha, interactability and raycast setting that apply at a node by walking up
 * through its canvas groups on each call, with no cached result. Changes that can alter
 * interactability are also pushed down, by refreshing the selectables below the group.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/Node.h"
#include "platform/ui/Selectable.h"

namespace ui {
namespace {

// Walks the enabled groups from `node` up to the first that ignores its parents.
template <class F> void ForEachGroupAbove(const engine::Node& node, F&& visit) {
    for (const engine::Node* at = &node; at; at = at->Parent()) {
        for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) {
                continue;
            }
            // A group that ignores its parents is still visited itself before the walk ends.
            if (!visit(*group) || group->IgnoreParentGroups()) {
                return;
            }
        }
    }
}

} // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = engine::Clamp01(alpha);
}

void CanvasGroup::SetInteractable(bool on) {
    // The check spares a walk over the whole subtree when nothing changes.
    if (on != interactable_) {
        interactable_ = on;
        NotifySelectables();
    }
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
    if (on != ignoreParentGroups_) {
        ignoreParentGroups_ = on;
        NotifySelectables();
    }
}

void CanvasGroup::OnEnable() {
    // The walk skips disabled groups, so switching one on or off can change the answer for
    // everything below it.
    NotifySelectables();
}

void CanvasGroup::OnDisable() {
    NotifySelectables();
}

void CanvasGroup::NotifySelectables() {
    for (Selectable* selectable : GetNode().GetComponentsInChildren<Selectable>(true)) {
        selectable->RefreshState();
    }
}

float CanvasGroup::AlphaAt(const engine::Node& node) {
    float alpha = 1;
    ForEachGroupAbove(node, [&](const CanvasGroup& group) {
        // Alphas multiply: a group at 0.5 inside one at 0.8 gives 0.4.
        alpha *= group.alpha_;
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const engine::Node& node) {
    bool interactable = true;
    ForEachGroupAbove(node, [&](const CanvasGroup& group) {
        // The walk goes on only while the value is true, so one blocking group decides the result,
        // and no groups means true.
        interactable = group.interactable_;
        return interactable;
    });
    return interactable;
}

bool CanvasGroup::RaycastsAllowedAt(const engine::Node& node) {
    bool allowed = true;
    ForEachGroupAbove(node, [&](const CanvasGroup& group) {
        allowed = group.blocksRaycasts_;
        return allowed;
    });
    return allowed;
}

} // namespace ui
