#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Node;
}

namespace ui {

// Settings for a whole subtree: its alpha multiplies the drawn alpha of every graphic below; interactable false
// makes the selectables below non-interactable; blocksRaycasts false lets pointer rays pass through the graphics
// below. Groups nest (alphas multiply, any refusal wins) up to a group that ignores its parents.
class CanvasGroup : public engine::Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha); // clamped to 0..1
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on);

    // The effect of every enabled group from `node` up.
    static float AlphaAt(const engine::Node& node);
    static bool InteractableAt(const engine::Node& node);
    static bool RaycastsAllowedAt(const engine::Node& node);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void NotifySelectables();

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace ui
