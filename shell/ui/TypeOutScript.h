#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

namespace ui {
class Text;
}

namespace shell {

// Types `FinalText` out on the text of its object character by character, with a flickering random
// character at the typing position. Spaces are typed without delay. Times are game time.
class TypeOutScript : public engine::Component {
public:
    // The last one created.
    static engine::Ref<TypeOutScript> instance;

    std::string FinalText;
    bool On = true;
    float TypeRate = 0.1f;    // seconds per character
    float TotalTypeTime = -1; // when not -1, the whole typing time in place of TypeRate
    float RandomCharacterChangeRate = 0.1f;
    bool reset = false; // clear and start over

    // Shows the whole text at once and stops typing.
    void Skip();

    int TypedCount() const { return i_; }
    const std::string& RandomCharactor() const { return randomCharactor_; }

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    // FinalText as characters, decoded again only when it changes.
    const std::u32string& FinalCharacters();
    void Type(double now);
    void Show(std::string text, size_t characterCount);
    void DrawRandomCharacter();

    engine::Ref<ui::Text> text_;
    std::string decodedText_;
    std::u32string finalCharacters_;
    int i_ = 0;
    std::string randomCharactor_;
    size_t shownCharacters_ = 0;
    double lastTypeTime_ = 0;
    double lastRandomTime_ = 0;
};

} // namespace shell
