/*
 * Holds a line of text being edited, together with its focus. Set filters a whole new string
 * through Accepted, stores it, refreshes the text and placeholder components, and only then tells
 * the listeners. Focus lives in two places, focused_ and the EventSystem's selection, and the
 * methods that end it clear focused_ first, so that a nested call to OnDeselect finds nothing left
 * to do.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Utf8.h"

#include <algorithm>

namespace ui {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr std::string_view kEmailSpecials = "!#$%&'*+-/=?^_`{|}~";

} // namespace

void InputField::SetContentType(ui::ContentType type) {
    contentType_ = type;
    // Text already entered is filtered again under the new type, and listeners hear of it if
    // something is dropped: "12a" becomes "12" for an integer.
    Set(text_, true);
    UpdateDisplay();
}

void InputField::SetCharacterLimit(int limit, ui::LimitUnit unit) {
    characterLimit_ = std::max(0, limit);
    limitUnit_ = unit;
    Set(text_, true);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    UpdateDisplay();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateDisplay();
}

// `before` is the text accepted so far, not the raw input, so a refused character does not count
// for the ones after it. As an integer, "1-2" gives "12", because the minus sign is not first.
bool InputField::Accepts(std::string_view codePoint, std::string_view before) const {
    if (codePoint.size() == 1 && static_cast<unsigned char>(codePoint[0]) < 0x20) {
        return false; // a one-line field takes no line breaks, tabs or other control characters
    }
    // A multi-byte code point becomes '\0', which matches none of the tests below, so the number
    // and e-mail types refuse it.
    char c = codePoint.size() == 1 ? codePoint[0] : '\0';
    switch (contentType_) {
    case ui::ContentType::Standard:
    case ui::ContentType::Password:
        return true;
    case ui::ContentType::IntegerNumber:
        return IsDigit(c) || (c == '-' && before.empty());
    case ui::ContentType::DecimalNumber:
        return IsDigit(c) || (c == '-' && before.empty()) || (c == '.' && before.find('.') == std::string_view::npos);
    case ui::ContentType::EmailAddress:
        if (c == '@') {
            return !before.empty() && before.find('@') == std::string_view::npos;
        }
        if (c == '.') {
            // A dot may not come first or follow another dot or the '@': "a..b@.c" is accepted as
            // "a.b@c".
            return !before.empty() && before.back() != '.' && before.back() != '@';
        }
        return IsLetter(c) || IsDigit(c) || (c != '\0' && kEmailSpecials.find(c) != std::string_view::npos);
    }
    return false;
}

std::string InputField::Accepted(std::string_view text) const {
    std::string accepted;
    size_t count = 0;
    bool full = false;
    utf8::ForEachCodePoint(text, [&](std::string_view codePoint) {
        if (full || !Accepts(codePoint, accepted)) {
            return;
        }
        // Only a well-formed four-byte sequence lies outside the Basic Multilingual Plane; an ill-formed part
        // goes on the wire as one replacement character.
        size_t weight = limitUnit_ == ui::LimitUnit::Utf16Units && codePoint.size() == 4 ? 2 : 1;
        // The first code point that does not fit closes the text, so a narrower one behind it
        // cannot slip in. With a limit of 3 UTF-16 units, "ab", a four-byte character and "c"
        // leave "ab". A limit of 0 means no limit.
        if (characterLimit_ > 0 && count + weight > static_cast<size_t>(characterLimit_)) {
            full = true;
            return;
        }
        accepted += codePoint;
        count += weight;
    });
    return accepted;
}

void InputField::Set(std::string text, bool notify) {
    std::string accepted = Accepted(text);
    if (accepted == text_) {
        UpdateDisplay();
        return;
    }
    text_ = std::move(accepted);
    UpdateDisplay();
    // Listeners run last, when the stored text and the display already agree.
    if (notify) {
        onValueChanged.Invoke(text_);
    }
}

void InputField::UpdateDisplay() {
    if (Text* shown = textComponent_.Get()) {
        if (contentType_ == ui::ContentType::Password) {
            // One star per code point, not per byte, so a two-byte letter shows as one star.
            shown->SetText(std::string(utf8::CodePointCount(text_), '*'));
        } else {
            shown->SetText(text_);
        }
    }
    if (Graphic* placeholder = placeholder_.Get()) {
        // The placeholder depends on the text alone: it stays visible in a focused field until
        // something is entered.
        placeholder->SetEnabled(text_.empty());
    }
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    EventSystem& events = engine::Engine::Current().Service<EventSystem>();
    if (events.Selected() != &GetNode()) {
        events.SetSelected(&GetNode());
    }
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the selection, so that if deselecting calls OnDeselect, the check above stops
    // the second pass and onEndEdit fires once.
    focused_ = false;
    EventSystem& events = engine::Engine::Current().Service<EventSystem>();
    if (events.Selected() == &GetNode()) {
        events.SetSelected(nullptr);
    }
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    ActivateInputField();
}

void InputField::OnSelect() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        focused_ = true;
    }
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnTextInput(std::string_view utf8) {
    if (focused_ && IsInteractable()) {
        // Input goes to the end of the text, where Backspace also removes; there is no caret
        // position.
        SetText(text_ + std::string(utf8));
    }
}

void InputField::OnKeyDown(engine::Key key) {
    if (!focused_ || !IsInteractable()) {
        return;
    }
    if (key == engine::Key::Backspace && !text_.empty()) {
        // Edits a copy, because Set finds out whether the text changed by comparing with the old
        // text_.
        std::string shorter = text_;
        utf8::PopBack(shorter);
        SetText(std::move(shorter));
    } else if (key == engine::Key::Return) {
        DeactivateInputField();
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateDisplay();
}

void InputField::OnDisable() {
    // Leaving the screen drops the focus quietly; an edit ends with Return or a press elsewhere.
    if (focused_) {
        // With the flag already down, an OnDeselect caused by clearing the selection returns
        // early, so onEndEdit is not invoked.
        focused_ = false;
        EventSystem& events = engine::Engine::Current().Service<EventSystem>();
        if (events.Selected() == &GetNode()) {
            events.SetSelected(nullptr);
        }
    }
    Selectable::OnDisable();
}

} // namespace ui
