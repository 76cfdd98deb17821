/*
 * Builds the language chooser as a node tree and registers the builder as a popup template. The
 * builder sizes the board from the number of distinct supported languages and fills a centred
 * grid, three to a row, with one button per language. A press runs Choose, which sets the language
 * first and then hides the popup by its type.
 */
#include "shell/l10n/SelectLanguagePopup.h"

#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/l10n/LanguageManager.h"
#include "shell/ui/PopupBoard.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/PopupStyle.h"
#include "shell/ui/PopupTemplates.h"
#include "shell/ui/PrefabBuilders.h"
#include "shell/ui/UguiPopUpBase.h"

#include <algorithm>
#include <string>
#include <vector>

namespace shell {
namespace {

// The board and grid widths and the column offset in the builder are written out for three
// columns, so they have to change together with this.
constexpr int kColumns = 3;
constexpr engine::Vec2 kButtonSize{440, 92};
constexpr engine::Vec2 kButtonGap{30, 24};
constexpr int kButtonTextSize = 34;

// The board in the popups' look. Without a class of its own the popup has nobody to restart a board tween, so
// its entrance plays each time the popup is shown.
engine::Node& Board(engine::Node& popup, engine::Vec2 size) {
    ui::Image& frame = prefab::Image(popup, "Board", popupstyle::kFrame);
    prefab::Place(frame, {0, 0}, size);
    ui::Image& panel = prefab::Image(frame.GetNode(), "Panel", popupstyle::kBoard);
    // Inset by the frame's width on all four sides, so the frame image stays visible as a border
    // around the panel.
    prefab::Stretch(panel)
        .SetOffsetMin({popupstyle::kFrameWidth, popupstyle::kFrameWidth})
        .SetOffsetMax({-popupstyle::kFrameWidth, -popupstyle::kFrameWidth});
    panel.SetRaycastTarget(false);
    tween::TweenRecipe entrance;
    entrance.property = tween::TweenProperty::Scale;
    entrance.from = engine::Vec3{popupstyle::kBoardFromScale, popupstyle::kBoardFromScale, 1};
    entrance.duration = popupstyle::kBoardSeconds;
    // OutBack runs slightly past the end scale and settles back, which makes the board pop.
    entrance.ease = tween::Ease::OutBack;
    frame.GetNode().AddComponent<tween::TweenAnimation>(entrance);
    return frame.GetNode();
}

// The supported languages once each, in the order of the list.
std::vector<Language> DistinctSupported() {
    std::vector<Language> languages;
    for (Language language : LanguageManager::LanguageSupported()) {
        // The first occurrence wins: a list A, B, A gives A, B. A repeated language would
        // otherwise get a second button and take up a grid cell.
        if (std::find(languages.begin(), languages.end(), language) == languages.end()) {
            languages.push_back(language);
        }
    }
    return languages;
}

// Without a LanguageManager the choice is dropped, but the popup still closes.
void Choose(Language language) {
    if (auto languages = LanguageManager::Instance()) {
        languages->SetLanguage(language);
    }
    PopupManager::Instance()->HidePopup(PopupType::SelectLanguage);
}

} // namespace

// The views point at string literals, so they stay valid for the whole run. A newly supported
// language needs a case here, or its button gets an empty caption.
std::string_view LanguageDisplayName(Language language) {
    switch (language) {
    case Language::Vietnamese:
        return "Tiếng Việt";
    case Language::English:
        return "Tiếng Anh";
    case Language::French:
        return "Tiếng Pháp";
    case Language::German:
        return "Tiếng Đức";
    case Language::Italian:
        return "Tiếng Ý";
    case Language::Indonesian:
        return "Tiếng Indonesia";
    case Language::Malaysia:
        return "Tiếng Mã Lai";
    case Language::Portuguese:
        return "Tiếng Bồ Đào Nha";
    case Language::Polish:
        return "Tiếng Ba Lan";
    case Language::Korean:
        return "Tiếng Hàn";
    case Language::Russian:
        return "Tiếng Nga";
    case Language::ChineseSimplified:
        return "Tiếng Trung";
    case Language::Thai:
        return "Tiếng Thái";
    case Language::Japanese:
        return "Tiếng Nhật";
    case Language::Spanish:
        return "Tiếng Tây Ban Nha";
    default:
        return {};
    }
}

std::unique_ptr<engine::Node> BuildSelectLanguagePopup() {
    auto root = engine::Node::Create("SelectLanguage");
    auto& popup = root->AddComponent<UguiPopUpBase>();
    popup.Type = PopupType::SelectLanguage;
    // The node stays where it is when the unique_ptr is handed to the caller, so this pointer
    // remains valid after the return.
    popup.Container = root.get();
    prefab::Dim(*root);

    const std::vector<Language> languages = DistinctSupported();
    // Rounds up, so a partly filled last row counts: 15 languages give 17 / 3 = 5 rows, 16 give 18
    // / 3 = 6.
    const int rows = (static_cast<int>(languages.size()) + kColumns - 1) / kColumns;
    // Gaps lie between rows, one fewer than the rows: 5 * 92 + 4 * 24 = 556.
    const float gridHeight = rows * kButtonSize.y + (rows - 1) * kButtonGap.y;
    // Four gaps for three buttons leave one gap at either edge: 3 * 440 + 4 * 30 = 1440.
    engine::Node& board = Board(*root, {3 * kButtonSize.x + 4 * kButtonGap.x, gridHeight + 200});
    prefab::BoardTitle(board, "CHỌN NGÔN NGỮ");

    engine::Node& grid = board.CreateChild("Languages");
    // Moving the grid down by 40 splits the board's spare 200 into 140 above, for the title, and
    // 60 below.
    prefab::Place(grid, {0, -40}, {3 * kButtonSize.x + 2 * kButtonGap.x, gridHeight});
    for (size_t i = 0; i < languages.size(); ++i) {
        Language language = languages[i];
        int column = static_cast<int>(i) % kColumns;
        int row = static_cast<int>(i) / kColumns;
        // Offsets count from the grid's centre, with y upwards. For 5 rows, index 4 is column 1,
        // row 1: x = 0 and y = 278 - 46 - 116 = 116.
        engine::Vec2 at{(column - 1) * (kButtonSize.x + kButtonGap.x),
                        gridHeight / 2 - kButtonSize.y / 2 - row * (kButtonSize.y + kButtonGap.y)};
        auto& button = prefab::BoardButton(grid, std::string(LanguageName(language)),
                                           std::string(LanguageDisplayName(language)), true, at);
        prefab::Size(button, kButtonSize);
        button.GetNode().Get<ui::Text>("Text").SetFontSize(kButtonTextSize);
        // Captured by value, because the loop variable is gone by the time of the press.
        button.onClick.Connect(popup, [language] { Choose(language); });
    }
    return root;
}

void RegisterSelectLanguagePopup() {
    RegisterPopupTemplate(PopupList::Kept, kSelectLanguagePopupPath, BuildSelectLanguagePopup);
}

} // namespace shell
