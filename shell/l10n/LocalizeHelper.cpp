/*
 * Keeps a label's text in step with the current language. Start finds the label, fills it and
 * registers for ChangeLanguage; later enables and events look the key up again. Each pass sets the
 * text first and applies the letter case second.
 */
#include "shell/l10n/LocalizeHelper.h"

#include "core/services/EventDispatcher.h"
#include "core/util/CaseMapping.h"
#include "core/util/GameTextHelper.h"
#include "platform/ui/Text.h"
#include "shell/l10n/Localize.h"

namespace shell {

void LocalizeHelper::Start() {
    label_ = GetComponent<ui::Text>();
    started_ = true;
    Refresh();
    // The label's own listener, from its first frame until it is destroyed.
    if (engine::Ref<core::EventDispatcher> dispatcher = core::EventDispatcher::Instance()) {
        dispatcher->RegisterListener(*this, core::UiEventId::ChangeLanguage,
                                     [this](engine::Component*, const std::any&) { OnChangeLanguage(); });
    }
}

void LocalizeHelper::OnEnable() {
    // Before Start has run, label_ is not set, so the first fill is left to Start.
    if (started_) {
        Refresh();
    }
}

void LocalizeHelper::SetValue(std::string text) {
    if (ui::Text* label = label_.Get()) {
        label->SetText(text.empty() ? Key : std::move(text));
    }
}

void LocalizeHelper::Refresh() {
    ui::Text* label = label_.Get();
    // The authored text must be saved as the key before SetValue overwrites it; later passes look
    // up Key, not the translated text on display.
    if (Key.empty() && label) {
        Key = label->GetText();
    }
    if (!Key.empty()) {
        SetValue(Localize::GetLocalizedString(Key));
    }
    ApplyCase();
}

void LocalizeHelper::OnChangeLanguage() {
    SetValue(Localize::GetLocalizedString(Key));
    ApplyCase();
}

// Works on what the label shows, a fallback key included: "play" shows as "PLAY" under UpperCase
// while Key stays "play" for lookups.
void LocalizeHelper::ApplyCase() {
    ui::Text* label = label_.Get();
    if (!label) {
        return;
    }
    switch (caseSelect) {
    case LetterCase::None:
        break;
    case LetterCase::UpperCase:
        label->SetText(core::CaseMapping::ToUpper(label->GetText()));
        break;
    case LetterCase::LowerCase:
        label->SetText(core::CaseMapping::ToLower(label->GetText()));
        break;
    case LetterCase::CamelCase:
        label->SetText(core::GameTextHelper::ToTitleCase(label->GetText()));
        break;
    }
}

} // namespace shell
