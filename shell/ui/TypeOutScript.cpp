/*
 * Reveals a text over successive updates by rebuilding the label from the typed characters plus
 * one random one. Update sets the pace, lets Type advance the position while On is set, and
 * handles a reset last. All label changes pass through Show, whose recorded count tells Type when
 * the end is reached.
 */
#include "shell/ui/TypeOutScript.h"

#include "core/util/Utf.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/ui/Text.h"

namespace shell {
namespace {

// Decoding to code points lets the text be cut after any of them without splitting a UTF-8
// sequence: "é" stored as two bytes counts as one.
std::u32string Characters(std::string_view utf8) {
    std::u32string characters;
    size_t pos = 0;
    while (pos < utf8.size()) {
        characters += core::NextCodePoint(utf8, pos);
    }
    return characters;
}

std::string FirstCharacters(const std::u32string& characters, size_t count) {
    std::string text;
    for (size_t i = 0; i < count && i < characters.size(); ++i) {
        core::AppendUtf8(text, characters[i]);
    }
    return text;
}

} // namespace

engine::Ref<TypeOutScript> TypeOutScript::instance;

void TypeOutScript::Awake() {
    instance = this;
    text_ = GetComponent<ui::Text>();
}

const std::u32string& TypeOutScript::FinalCharacters() {
    if (FinalText != decodedText_) {
        decodedText_ = FinalText;
        finalCharacters_ = Characters(FinalText);
    }
    return finalCharacters_;
}

void TypeOutScript::Skip() {
    Show(FinalText, FinalCharacters().size());
    On = false;
}

void TypeOutScript::Update(float /*deltaTime*/) {
    double now = engine::Engine::Current().GetClock().gameTime;
    // Worked out on each update, so a changed text or total takes effect at once: 2 seconds over
    // 20 characters gives 0.1 each. An empty text skips the division by zero.
    if (TotalTypeTime != -1) {
        size_t length = FinalCharacters().size();
        TypeRate = length == 0 ? TotalTypeTime : TotalTypeTime / static_cast<float>(length);
    }
    if (On) {
        Type(now);
    }
    // Comes after Type, which would otherwise write over the cleared label in the same update.
    if (reset) {
        Show({}, 0);
        i_ = 0;
        reset = false;
    }
}

void TypeOutScript::Type(double now) {
    const std::u32string& characters = FinalCharacters();
    const auto length = static_cast<int>(characters.size());
    if (now - lastRandomTime_ >= RandomCharacterChangeRate) {
        DrawRandomCharacter();
        lastRandomTime_ = now;
    }
    if (i_ > length) {
        On = false;
    } else {
        // The random character is one ASCII byte (or none before the first draw).
        Show(FirstCharacters(characters, static_cast<size_t>(i_)) + randomCharactor_,
             static_cast<size_t>(i_) + randomCharactor_.size());
    }
    // At most one timed step per update, so a TypeRate shorter than a frame types at the frame
    // rate.
    if (now - lastTypeTime_ >= TypeRate) {
        i_ += 1;
        lastTypeTime_ = now;
    }
    // In "a b", position 1 moves straight on to 2. The bound is tested before the index and leaves
    // the last character to a timed step.
    while (i_ + 1 < length && characters[static_cast<size_t>(i_)] == U' ') {
        i_ += 1;
    }
    // True once the whole text was shown with the random character behind it: for "abc" that is 3
    // + 1. The plain text replaces it within the same update, so the extra character does not
    // stay.
    if (shownCharacters_ == characters.size() + 1) {
        DrawRandomCharacter();
        Show(FinalText, characters.size());
        On = false;
    }
}

void TypeOutScript::Show(std::string text, size_t characterCount) {
    shownCharacters_ = characterCount;
    if (ui::Text* label = text_.Get()) {
        label->SetText(std::move(text));
    }
}

// One byte from 41 up to 128 read as ASCII; 128 is not ASCII and reads as "?".
void TypeOutScript::DrawRandomCharacter() {
    auto code = static_cast<int>(engine::Random::Range(41.0f, 128.0f));
    randomCharactor_ = std::string(1, code < 128 ? static_cast<char>(code) : '?');
}

} // namespace shell
