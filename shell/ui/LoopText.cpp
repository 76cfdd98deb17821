/*
 * Keeps the child items in a list ordered from left to right and, while running, shifts them on
 * each frame and sends the front one to the back once it has left the mask. That order is the
 * shared state: Start sorts the children by x, and Recycle rotates the list after moving an item,
 * so the front stays the next one to leave. Update does nothing until OnLoginSuccess has handed
 * over the lines.
 */
#include "shell/ui/LoopText.h"

#include "platform/engine/Random.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace shell {

void LoopText::OnLoginSuccess(std::shared_ptr<const Lines> lines) {
    lines_ = std::move(lines);
    isRunning_ = true;
}

void LoopText::Start() {
    std::vector<engine::Node*> children;
    for (size_t i = 0; i < GetNode().ChildCount(); ++i) {
        children.push_back(GetNode().Child(i));
    }
    std::stable_sort(children.begin(), children.end(), [](const engine::Node* a, const engine::Node* b) {
        return a->Rect().LocalPosition().x < b->Rect().LocalPosition().x;
    });
    items_.assign(children.begin(), children.end());
}

void LoopText::Update(float deltaTime) {
    if (!isRunning_) {
        return;
    }
    Move(engine::Vec2::Scale(speed, direction) * deltaTime);
    // Destroyed items must go before front() is read, because IsOutOfSight and Recycle dereference
    // the first and last entries without a check.
    std::erase_if(items_, [](const engine::Ref<engine::Node>& item) { return !item; });
    if (items_.empty() || !maskPanel) {
        return;
    }
    // At most one item is recycled per frame; a second one out of sight waits for the next frame.
    if (IsOutOfSight(*items_.front())) {
        Recycle();
    }
}

// Each item moves along its own axes, as a turned item would travel along its own line.
void LoopText::Move(engine::Vec2 step) {
    for (const auto& ref : items_) {
        if (engine::Node* item = ref.Get()) {
            engine::RectTransform& rect = item->Rect();
            engine::Vec2 along = engine::Affine2::Rotation(rect.WorldRotationZ() * engine::kDegToRad).ApplyVector(step);
            engine::Vec3 world = rect.WorldPosition();
            rect.SetWorldPosition({world.x + along.x, world.y + along.y, world.z});
        }
    }
}

// Left of the mask's position and outside its rectangle.
bool LoopText::IsOutOfSight(const engine::Node& item) const {
    engine::Vec3 position = item.Rect().WorldPosition();
    const engine::RectTransform& mask = maskPanel->Rect();
    if (position.x >= mask.WorldPosition().x) {
        return false;
    }
    return !mask.ContainsWorldPoint(position.XY());
}

void LoopText::Recycle() {
    engine::Node& first = *items_.front();
    engine::Node& last = *items_.back();
    if (ui::Text* text = first.GetComponentInChildren<ui::Text>(true)) {
        text->SetText(RandomLine());
    }
    engine::Vec3 firstLocal = first.Rect().LocalPosition();
    // A last item at x 500 that is 200 wide, with offset.x 0, puts the recycled one at 500 + 0 +
    // 200 + 100 = 800.
    float x = last.Rect().LocalPosition().x + offset.x + last.Rect().Size().x + 100;
    first.Rect().SetLocalPosition({x, firstLocal.y, firstLocal.z});
    std::rotate(items_.begin(), items_.begin() + 1, items_.end());
}

std::string LoopText::RandomLine() const {
    // Without lines the recycled item gets an empty text but still moves to the back.
    if (!lines_ || lines_->empty()) {
        return {};
    }
    return (*lines_)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lines_->size())))];
}

} // namespace shell
