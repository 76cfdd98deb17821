#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "shell/l10n/LetterCase.h"

#include <string>

namespace ui {
class Text;
}

namespace shell {

// Fills the text label of its object from the language table: at its first frame, each time it is enabled again
// and on every ChangeLanguage post. Without a `Key`, the label's authored text is the key; a key the table lacks
// shows the key itself.
class LocalizeHelper : public engine::Component {
public:
    LetterCase caseSelect = LetterCase::None;
    std::string Key;

    // Puts the text on the label, or `Key` when the text is empty.
    void SetValue(std::string text);
    bool Started() const { return started_; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Refresh();
    void OnChangeLanguage();
    void ApplyCase();

    engine::Ref<ui::Text> label_;
    bool started_ = false;
};

} // namespace shell
