#pragma once

#include "platform/engine/Ref.h"
#include "shell/ui/LayerManager.h"
#include "shell/ui/Touchable.h"

#include <vector>

namespace shell {

// Numbers the touched objects of its list in the order of their presses and moves each with its touch.
class MultipleManager : public LayerManager {
public:
    std::vector<engine::Ref<Touchable>> draggableMiniGameList;
    std::vector<engine::Ref<Touchable>> touchingGO;

    void AddTouchingGO(Touchable& touchable);
    void RemoveTouchingGO(Touchable& touchable);

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    void Renumber();
};

} // namespace shell
