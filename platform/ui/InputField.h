#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace ui {

enum class ContentType { Standard, Password, IntegerNumber, DecimalNumber, EmailAddress };
// What a character limit counts: code points, or the UTF-16 units a text takes on the wire (a character outside
// the Basic Multilingual Plane takes two).
enum class LimitUnit { CodePoints, Utf16Units };

// A one-line text entry. A press focuses it (when interactable); typed text goes in while it is focused,
// Backspace removes the last code point, Return ends the edit, and so does a press anywhere else. Characters the
// content type does not accept are dropped, as is anything beyond the character limit (in code points; 0 means
// none). The text component shows the text (masked with '*' for passwords); the placeholder shows while the text
// is empty.
class InputField : public Selectable, public ISelectHandler, public IDeselectHandler, public ITextInputHandler {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

    ui::ContentType GetContentType() const { return contentType_; }
    void SetContentType(ui::ContentType type);
    int CharacterLimit() const { return characterLimit_; }
    ui::LimitUnit CharacterLimitUnit() const { return limitUnit_; }
    void SetCharacterLimit(int limit, ui::LimitUnit unit = ui::LimitUnit::CodePoints);

    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    Event<const std::string&> onValueChanged{this, "InputField.onValueChanged"};
    Event<const std::string&> onEndEdit{this, "InputField.onEndEdit"};

    void OnPointerDown(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnKeyDown(engine::Key key) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    // The text as this field accepts it: each code point checked in turn, then cut to the limit.
    std::string Accepted(std::string_view text) const;
    bool Accepts(std::string_view codePoint, std::string_view before) const;
    void UpdateDisplay();

    std::string text_;
    ui::ContentType contentType_ = ui::ContentType::Standard;
    int characterLimit_ = 0;
    ui::LimitUnit limitUnit_ = ui::LimitUnit::CodePoints;
    engine::Ref<Text> textComponent_;
    engine::Ref<Graphic> placeholder_;
    bool focused_ = false;
};

} // namespace ui
