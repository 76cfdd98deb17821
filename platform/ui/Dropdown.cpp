/*
 * Keeps a list of option texts and a chosen index, and builds the popup from plain nodes each time
 * it opens. Show creates a blocker and a list under the root node, and BuildItem fills the list.
 * Item clicks go through Set, which updates the caption and then tells the listeners, and Hide
 * tears both nodes down. The refs to those nodes are the only record of whether the popup is open.
 */
#include "platform/ui/Dropdown.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace ui {

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // A shorter list can pull the index back: value 4 with three new options becomes 2. The
    // listeners are not told.
    value_ = Clamped(value_);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* caption) {
    captionText_ = caption;
    RefreshShownValue();
}

int Dropdown::Clamped(int index) const {
    if (options_.empty()) {
        return 0;
    }
    return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::Set(int index, bool notify) {
    int clamped = Clamped(index);
    // The comparison uses the clamped index, so asking for 9 among three options while 2 is chosen
    // changes nothing and raises no event.
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    RefreshShownValue();
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText_.Get()) {
        caption->SetText(options_.empty() ? std::string() : options_[static_cast<size_t>(value_)]);
    }
}

void Dropdown::OnPointerClick(PointerEventData& /*data*/) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        Show();
    }
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    engine::Node& root = GetNode().Root();

    // The blocker is created before the list, so that the list, a later child of the same root,
    // lies over it.
    engine::Node& blocker = root.CreateChild("Blocker");
    engine::Vec2 canvas = engine::Engine::Current().CanvasSize();
    blocker.Rect().SetSizeDelta(canvas);
    blocker.Rect().SetWorldPosition({canvas.x / 2, canvas.y / 2, 0});
    // The image is transparent but still gives the ray a graphic to hit, which is how clicks
    // outside the list reach the blocker's button.
    blocker.AddComponent<Image>().SetColor(engine::Color::Clear());
    blocker.AddComponent<Button>().onClick.Connect(*this, [this] { Hide(); });
    blocker_ = &blocker;

    engine::Node& list = root.CreateChild("Dropdown List");
    engine::Rect below = Rect().WorldRect();
    // With the pivot at its top centre the list hangs down from the dropdown's lower edge; three
    // options of height 60 make it 180 high.
    list.Rect().SetPivot({0.5f, 1});
    list.Rect().SetSizeDelta({below.width, itemHeight_ * static_cast<float>(options_.size())});
    list.Rect().SetWorldPosition({below.Center().x, below.y, 0});
    list.AddComponent<Image>();
    list_ = &list;
    for (size_t i = 0; i < options_.size(); ++i) {
        BuildItem(list, static_cast<int>(i));
    }
}

void Dropdown::BuildItem(engine::Node& list, int index) {
    engine::Node& item = list.CreateChild("Item " + std::to_string(index));
    engine::RectTransform& rect = item.Rect();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, itemHeight_});
    // Offsets run down from the list's top edge: at height 60, item 2 sits at -120.
    rect.SetAnchoredPosition({0, -itemHeight_ * static_cast<float>(index)});
    item.AddComponent<Image>().SetColor(index == value_ ? engine::Color{0.85f, 0.85f, 0.85f, 1}
                                                        : engine::Color::White());
    item.AddComponent<Button>().onClick.Connect(*this, [this, index] {
        SetValue(index);
        Hide();
    });

    engine::Node& labelNode = item.CreateChild("Item Label");
    labelNode.Rect().Stretch();
    auto& label = labelNode.AddComponent<Text>(options_[static_cast<size_t>(index)]);
    label.SetRaycastTarget(false);
    label.SetAlignment(TextAnchor::MiddleLeft);
    if (const Text* caption = captionText_.Get()) {
        label.SetFont(caption->Font());
        label.SetFontSize(caption->FontSize());
        label.SetColor(caption->Color());
    } else {
        label.SetColor(engine::Color::Black());
    }
}

void Dropdown::Hide() {
    if (engine::Node* list = list_.Get()) {
        engine::Destroy(*list);
    }
    if (engine::Node* blocker = blocker_.Get()) {
        engine::Destroy(*blocker);
    }
    // Clearing the refs makes IsExpanded false at once and lets Hide run again without effect.
    list_.Reset();
    blocker_.Reset();
}

void Dropdown::OnDisable() {
    // The popup hangs from the root, not from this node, so it would stay on screen if it were not
    // closed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() {
    Hide();
}

} // namespace ui
