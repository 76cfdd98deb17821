/*
 * Builds the back button with two stacked looks and switches between them. The switch goes by
 * child position, so the order set up while building must be kept.
 */
#include "games/cards/TableBackButton.h"

#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/scenes/SceneLook.h"
#include "shell/ui/PrefabBuilders.h"

namespace cards {

namespace prefab = shell::prefab;
namespace look = shell::look;

ui::Button& BuildTableBackButton(engine::Node& canvas) {
    ui::Button& back = prefab::Button(canvas, "BackButton", "", 30, look::kPanel);
    prefab::Place(back, {-880, 480}, {110, 90});
    prefab::Stretch(prefab::Text(back.GetNode(), "Normal", "◀", 48, look::kCream));
    prefab::Stretch(prefab::Text(back.GetNode(), "Registered", "✖", 44, look::kGold)).GetNode().SetActive(false);
    // The two looks come first among the children, the label last.
    back.GetNode().Get("Text").SetAsLastSibling();
    return back;
}

// Child 0 is "Normal" and child 1 "Registered"; exactly one is made active. A null button or one
// with fewer than two children is left alone.
void ShowBackLook(ui::Button* back, bool registered) {
    if (!back || back->GetNode().ChildCount() < 2) {
        return;
    }
    back->GetNode().Child(0)->SetActive(!registered);
    back->GetNode().Child(1)->SetActive(registered);
}

} // namespace cards
