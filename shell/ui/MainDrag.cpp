/*
 * Decides which presses may drag the board: a press that hit no node passes only while the track
 * is unset or inactive.
 */
#include "shell/ui/MainDrag.h"

#include "platform/ui/PointerEventData.h"

namespace shell {

bool MainDrag::Accepts(const ui::PointerEventData& data) const {
    const engine::Node* hit = data.pointerCurrentRaycast.Get();
    bool onBoard = hit && hit->Name().find(kBoardName) != std::string::npos;
    const engine::Node* track = gojTrack.Get();
    return onBoard || !track || !track->ActiveInHierarchy();
}

} // namespace shell
