#include "shell/ui/PopupBoard.h"

#include "platform/engine/Node.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/PopupStyle.h"
#include "shell/ui/PrefabBuilders.h"

#include <utility>

namespace shell::prefab {

namespace style = popupstyle;

engine::Node& Dim(engine::Node& popup) {
    ui::Image& dim = Image(popup, "Dim", style::kDim);
    Stretch(dim);
    return dim.GetNode();
}

engine::Node& Board(engine::Node& popup, engine::Vec2 size, const std::string& name) {
    ui::Image& frame = Image(popup, name, style::kFrame);
    Place(frame, {0, 0}, size);
    engine::Node& board = frame.GetNode();
    ui::Image& panel = Image(board, "Panel", style::kBoard);
    Stretch(panel)
        .SetOffsetMin({style::kFrameWidth, style::kFrameWidth})
        .SetOffsetMax({-style::kFrameWidth, -style::kFrameWidth});
    panel.SetRaycastTarget(false);

    tween::TweenRecipe entrance;
    entrance.property = tween::TweenProperty::Scale;
    entrance.from = engine::Vec3{style::kBoardFromScale, style::kBoardFromScale, 1};
    entrance.to = {1, 1, 1};
    entrance.duration = style::kBoardSeconds;
    entrance.ease = tween::Ease::OutBack;
    entrance.autoPlay = false;
    board.AddComponent<tween::TweenAnimation>(entrance);
    return board;
}

tween::TweenAnimation& BoardTween(engine::Node& board) {
    return board.Get<tween::TweenAnimation>();
}

ui::Text& BoardTitle(engine::Node& board, std::string text) {
    constexpr float kStrip = 104;
    ui::Image& strip = Image(board, "Header", style::kHeader);
    strip.GetNode()
        .Rect()
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-2 * style::kFrameWidth, kStrip})
        .SetAnchoredPosition({0, -style::kFrameWidth});
    strip.SetRaycastTarget(false);
    ui::Text& title = Text(board, "Title", std::move(text), style::kTitleSize, style::kTitle);
    title.SetFontStyle(ui::FontStyle::Bold);
    title.GetNode()
        .Rect()
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-80, kStrip})
        .SetAnchoredPosition({0, -style::kFrameWidth});
    return title;
}

ui::Button& BoardButton(engine::Node& parent, std::string name, std::string label, bool goOn, engine::Vec2 position) {
    ui::Button& button =
        Button(parent, std::move(name), std::move(label), style::kButtonTextSize, goOn ? style::kGoOn : style::kGoBack);
    Place(button, position, style::kButtonSize);
    button.GetNode().Get<ui::Text>("Text").SetFontStyle(ui::FontStyle::Bold);
    return button;
}

} // namespace shell::prefab
