#pragma once

#include "games/mini/frame/UIDrag.h"
#include "platform/engine/Ref.h"
#include "shell/ui/BoardPopup.h"

namespace games::mini {

// The base of the floating mini-game windows that stay over the lobby and the tables. Their drag handle, the
// TOVIUIDrag on the window's own object, can lift the window only while it is open: opening gives it the popup
// manager's shared holder, closing takes it away.
class FloatingMiniGamePopup : public shell::BoardPopup {
public:
    engine::Ref<TOVIUIDrag> drag;

    void Open(const shell::BoxedValues& args) override;
    void Close() override;

protected:
    void Awake() override;
    void AttachDrag(bool attached);
};

} // namespace games::mini
