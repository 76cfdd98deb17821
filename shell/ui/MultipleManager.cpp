/*
 * Keeps touchingGO in press order through the add and remove events that Start connects, and on
 * each frame lets the listed objects follow their touches. An object's touchID is its index in
 * that list, so both handlers end in Renumber.
 */
#include "shell/ui/MultipleManager.h"

#include <algorithm>

namespace shell {

void MultipleManager::Start() {
    for (const auto& ref : draggableMiniGameList) {
        if (Touchable* touchable = ref.Get()) {
            touchable->addTouchingEvent.Connect(*this, [this](Touchable& t) { AddTouchingGO(t); });
            touchable->removeTouchingEvent.Connect(*this, [this](Touchable& t) { RemoveTouchingGO(t); });
        }
    }
}

void MultipleManager::Renumber() {
    // The reset to -1 comes first so that a released object loses its number. With A, B and C
    // numbered 0, 1 and 2, releasing A leaves A at -1, B at 0 and C at 1.
    for (const auto& ref : draggableMiniGameList) {
        if (Touchable* touchable = ref.Get()) {
            touchable->touchID = -1;
        }
    }
    for (size_t i = 0; i < touchingGO.size(); ++i) {
        if (Touchable* touchable = touchingGO[i].Get()) {
            touchable->touchID = static_cast<int>(i);
        }
    }
}

void MultipleManager::AddTouchingGO(Touchable& touchable) {
    touchingGO.emplace_back(touchable);
    Renumber();
}

void MultipleManager::RemoveTouchingGO(Touchable& touchable) {
    auto it = std::find_if(touchingGO.begin(), touchingGO.end(),
                           [&](const engine::Ref<Touchable>& ref) { return ref.Get() == &touchable; });
    if (it != touchingGO.end()) {
        touchingGO.erase(it);
    }
    Renumber();
}

void MultipleManager::Update(float /*deltaTime*/) {
    for (size_t i = 0; i < touchingGO.size(); ++i) {
        if (Touchable* touchable = touchingGO[i].Get()) {
            touchable->UpdatePostion();
        }
    }
}

} // namespace shell
