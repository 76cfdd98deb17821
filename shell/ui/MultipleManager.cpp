#include "shell/ui/MultipleManager.h"

#include <algorithm>

namespace shell {

void MultipleManager::Start() {
    engine::Ref<MultipleManager> self(this);
    for (const auto& ref : draggableMiniGameList) {
        Touchable* touchable = ref.Get();
        if (!touchable) {
            continue;
        }
        Subscription subscription{ref};
        subscription.add = touchable->addTouchingEvent.AddListener([self](Touchable& t) {
            if (MultipleManager* manager = self.Get()) {
                manager->AddTouchingGO(t);
            }
        });
        subscription.remove = touchable->removeTouchingEvent.AddListener([self](Touchable& t) {
            if (MultipleManager* manager = self.Get()) {
                manager->RemoveTouchingGO(t);
            }
        });
        subscriptions_.push_back(subscription);
    }
}

void MultipleManager::OnDestroy() {
    for (const Subscription& subscription : subscriptions_) {
        if (Touchable* touchable = subscription.touchable.Get()) {
            touchable->addTouchingEvent.RemoveListener(subscription.add);
            touchable->removeTouchingEvent.RemoveListener(subscription.remove);
        }
    }
    subscriptions_.clear();
}

void MultipleManager::Renumber() {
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
