/*
 * Types into an input field through the driver and checks what it keeps, shows and reports. The
 * field writes to two labels, one for its text and one for the placeholder, and the fixture
 * records its change and end-of-edit notifications in two lists. Much of the text is Vietnamese,
 * where one letter can take several bytes, so that counting bytes instead of characters would show
 * up. The later tests follow the focus: what gives it, what ends it, and which endings are
 * reported.
 */
#include "UiFixture.h"

#include "platform/engine/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "shell/ui/PrefabBuilders.h"

#include <gmock/gmock.h>

using engine::Node;
using testing::ElementsAre;

namespace {

class InputFieldTests : public UiFixture {
protected:
    Node& node = Box(canvas, "InputUser", {500, 500}, {400, 80});
    // Both labels must exist before MakeField runs, as it hands their addresses to the field.
    ui::Text& shown = Label(node, "Text", "");
    ui::Text& placeholder = Label(node, "Placeholder", "Tên đăng nhập");
    ui::InputField& field = MakeField();
    std::vector<std::string> changes;
    std::vector<std::string> endEdits;

    // The field's own texts fill it.
    static ui::Text& Label(Node& parent, const std::string& name, std::string text) {
        ui::Text& label = shell::prefab::Text(parent, name, std::move(text), 30);
        shell::prefab::Stretch(label);
        return label;
    }
    ui::InputField& MakeField() {
        auto& f = node.AddComponent<ui::InputField>();
        f.SetTextComponent(&shown);
        f.SetPlaceholder(&placeholder);
        f.onValueChanged.Connect(f, [this](const std::string& text) { changes.push_back(text); });
        f.onEndEdit.Connect(f, [this](const std::string& text) { endEdits.push_back(text); });
        return f;
    }
};

TEST_F(InputFieldTests, TypingNeedsFocusAndBackspaceRemovesWholeCodePoints) {
    // Text that arrives while nothing has the focus is lost and not saved up: the field holds
    // exactly "Việt" after the next typing.
    driver.GetEngine().Service<engine::InputQueue>().PushText("lost");
    driver.Frames(1);
    EXPECT_EQ(field.GetText(), "");

    driver.Type("Canvas/InputUser", "Việt");
    EXPECT_TRUE(field.IsFocused());
    EXPECT_EQ(driver.Text("Canvas/InputUser"), "Việt");
    EXPECT_FALSE(placeholder.Enabled());

    driver.PressKey(engine::Key::Backspace);
    // This one removes "ệ", three bytes in UTF-8, in a single step.
    driver.PressKey(engine::Key::Backspace);
    EXPECT_EQ(field.GetText(), "Vi");
    // The typed word is reported as one change, and each Backspace as another.
    EXPECT_THAT(changes, ElementsAre("Việt", "Việ", "Vi"));
}

TEST_F(InputFieldTests, CharacterLimitCountsCodePoints) {
    field.SetCharacterLimit(4);
    driver.Type("Canvas/InputUser", "ĐỗĐức");
    // Four letters are kept although they take ten bytes; the fifth is dropped.
    EXPECT_EQ(field.GetText(), "ĐỗĐứ");
    driver.Type("Canvas/InputUser", "x");
    EXPECT_EQ(field.GetText(), "ĐỗĐứ");
    // The limit holds for text set from code as well as for typed text.
    field.SetText("abcdefgh");
    EXPECT_EQ(field.GetText(), "abcd");
}

TEST_F(InputFieldTests, ALimitInUtf16UnitsCountsTwoForACharacterOutsideTheBasicPlane) {
    field.SetCharacterLimit(4, ui::LimitUnit::Utf16Units);
    // "😀" takes two units: after "ab😀" the field is full, and a second one that no longer fits ends the text
    // there even though a one-unit letter after it would have fitted.
    driver.Type("Canvas/InputUser", "ab😀😀c");
    EXPECT_EQ(field.GetText(), "ab😀");
    // Three units are used and the emoji needs two, so it is left out whole and not cut into half
    // a pair.
    field.SetText("abc😀");
    EXPECT_EQ(field.GetText(), "abc");
    // The literal is split because "d" is a hex digit and would be read as part of the escape
    // before it. One unit for the letter, one for each of the two bytes and one for "d" just fill
    // the limit of 4.
    field.SetText("ắ\xff\xfe"
                  "d");
    EXPECT_EQ(field.GetText(), "ắ\xff\xfe"
                               "d")
        << "an ill-formed byte takes one unit, as its replacement does";
    EXPECT_EQ(field.CharacterLimitUnit(), ui::LimitUnit::Utf16Units);
}

TEST_F(InputFieldTests, PasswordIsShownMaskedAndReadInFull) {
    field.SetContentType(ui::ContentType::Password);
    driver.Type("Canvas/InputUser", "mậtkhẩu");
    // One star per letter: seven, although the text is eleven bytes long.
    EXPECT_EQ(shown.GetText(), "*******");
    EXPECT_EQ(field.GetText(), "mậtkhẩu");
}

TEST_F(InputFieldTests, ContentTypesDropWhatTheyDoNotAccept) {
    struct Case {
        ui::ContentType type;
        const char* typed;
        const char* kept;
    };
    // A minus is kept at the start only and a decimal point once. In the address, the leading @,
    // the second of two dots, the second @ and the space are dropped. A standard field is a single
    // line, so tabs and line breaks go.
    for (Case c : {Case{ui::ContentType::IntegerNumber, "-12a-3.5", "-1235"},
                   Case{ui::ContentType::DecimalNumber, "-1.2.5x", "-1.25"},
                   Case{ui::ContentType::EmailAddress, "@an..b@c@.vn ", "an.b@c.vn"},
                   Case{ui::ContentType::EmailAddress, "an@b.vn", "an@b.vn"},
                   Case{ui::ContentType::Standard, "a\tb\nc", "abc"}}) {
        // Emptied before the type changes, so the text of the previous case plays no part in the
        // new one.
        field.SetText("");
        field.SetContentType(c.type);
        field.SetText(c.typed);
        EXPECT_EQ(field.GetText(), c.kept) << c.typed;
    }
}

TEST_F(InputFieldTests, ReturnOrAPressElsewhereEndsTheEdit) {
    Box(canvas, "Elsewhere", {1500, 500}, {200, 200});
    driver.Type("Canvas/InputUser", "an");
    driver.PressKey(engine::Key::Return);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_THAT(endEdits, ElementsAre("an"));

    driver.Type("Canvas/InputUser", "h");
    driver.Click("Canvas/Elsewhere");
    EXPECT_FALSE(field.IsFocused());
    // Typing again continued the old text, so the second edit reports "anh" and not "h".
    EXPECT_THAT(endEdits, ElementsAre("an", "anh"));

    // A press on the field it is editing keeps the edit going.
    driver.Type("Canvas/InputUser", "x");
    driver.Click("Canvas/InputUser");
    EXPECT_TRUE(field.IsFocused());
    // Still the two earlier reports: the press on the field itself ended nothing.
    EXPECT_EQ(endEdits.size(), 2u);
}

TEST_F(InputFieldTests, FieldThatIsNotInteractableTakesNoFocus) {
    field.SetInteractable(false);
    // Typing first tries to focus the field, which refuses, so the letters have nowhere to go.
    driver.Type("Canvas/InputUser", "an");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(field.GetText(), "");
    EXPECT_TRUE(placeholder.Enabled());
}

TEST_F(InputFieldTests, HidingTheFieldDropsTheFocusQuietly) {
    driver.Type("Canvas/InputUser", "an");
    node.SetActive(false);
    // Sent while the field is hidden; had it kept the focus, the text would become "anb".
    driver.GetEngine().Service<engine::InputQueue>().PushText("b");
    driver.Frames(1);
    node.SetActive(true);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(field.GetText(), "an");
    // Losing the focus by being hidden is not reported as the end of an edit.
    EXPECT_TRUE(endEdits.empty());
}

} // namespace
