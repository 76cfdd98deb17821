#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace ui {

// A choice among texts. The caption shows the chosen option. A click opens the list below the dropdown, on top
// of its canvas: "Dropdown List" with one "Item i" per option (its text in "Item i/Item Label"), over a
// "Blocker" that covers the screen. Choosing an item sets the value and closes the list; a press on the blocker
// closes it without a choice.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();

    // The chosen index, kept within the options (0 while there are none).
    int Value() const { return value_; }
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }

    Text* CaptionText() const { return captionText_.Get(); }
    void SetCaptionText(Text* caption);
    float ItemHeight() const { return itemHeight_; }
    void SetItemHeight(float height) { itemHeight_ = height; }

    bool IsExpanded() const { return list_.Get() != nullptr; }
    void Show();
    void Hide();
    void RefreshShownValue();

    Event<int> onValueChanged{this, "Dropdown.onValueChanged"};

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int index, bool notify);
    int Clamped(int index) const;
    void BuildItem(engine::Node& list, int index);

    std::vector<std::string> options_;
    int value_ = 0;
    engine::Ref<Text> captionText_;
    float itemHeight_ = 60;
    engine::Ref<engine::Node> list_;
    engine::Ref<engine::Node> blocker_;
};

} // namespace ui
