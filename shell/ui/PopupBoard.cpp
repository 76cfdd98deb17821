/*
 * Builds the node trees of the popup windows out of shared style values. PopupWindow runs the
 * other builders in a fixed order: it ties the popup to its root, sizes the root, adds the shade
 * when the layout is full-screen, then adds the board with its title and close button. The shade
 * comes before the board so that the board, a later sibling, draws over it. BoardTween reads back
 * the component that Board adds, so it works only on a node that Board returned.
 */
#include "shell/ui/PopupBoard.h"

#include "platform/engine/Node.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/BoardPopup.h"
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
    // The frame has the board's full size and the panel is inset within it, so the frame shows
    // only as a rim. The panel's radius is smaller by the rim's width, which keeps the rim equally
    // thick round the corners.
    frame.SetCornerRadius(style::kBoardRadius);
    Place(frame, {0, 0}, size);
    engine::Node& board = frame.GetNode();
    ui::Image& panel = Image(board, "Panel", style::kBoard);
    panel.SetCornerRadius(style::kBoardRadius - style::kFrameWidth);
    Stretch(panel)
        .SetOffsetMin({style::kFrameWidth, style::kFrameWidth})
        .SetOffsetMax({-style::kFrameWidth, -style::kFrameWidth});
    // Touches on the board fall to the frame behind, which covers the whole area.
    panel.SetRaycastTarget(false);

    tween::TweenRecipe entrance;
    entrance.property = tween::TweenProperty::Scale;
    entrance.from = engine::Vec3{style::kBoardFromScale, style::kBoardFromScale, 1};
    entrance.to = {1, 1, 1};
    entrance.duration = style::kBoardSeconds;
    // OutBack runs a little past full size before it settles at 1.
    entrance.ease = tween::Ease::OutBack;
    // The tween waits to be played; PopupWindow hands it to the popup as boardAnim.
    entrance.autoPlay = false;
    board.AddComponent<tween::TweenAnimation>(entrance);
    return board;
}

tween::TweenAnimation& BoardTween(engine::Node& board) {
    return board.Get<tween::TweenAnimation>();
}

ui::Text& BoardTitle(engine::Node& board, std::string text) {
    constexpr float kStrip = 110;
    ui::Text& title = Text(board, "Title", std::move(text), style::kTitleSize, style::kTitle);
    title.SetFontStyle(ui::FontStyle::Bold);
    // The anchors span the top edge, so the width is relative to the board: on a board 1000 wide
    // the title gets 840, leaving 80 free at each side. The close button reaches 63 in from the
    // right edge, so the two do not meet.
    title.GetNode()
        .Rect()
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-160, kStrip})
        .SetAnchoredPosition({0, -style::kFrameWidth});
    ui::Image& line = Image(board, "TitleLine", style::kFrame.WithAlpha(0.55f));
    // The line's centre lies on the lower edge of the title strip, 110 below the frame's rim.
    line.GetNode()
        .Rect()
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta({-120, 3})
        .SetAnchoredPosition({0, -style::kFrameWidth - kStrip});
    line.SetRaycastTarget(false);
    return title;
}

ui::Button& BoardButton(engine::Node& parent, std::string name, std::string label, bool goOn, engine::Vec2 position) {
    ui::Button& button =
        Button(parent, std::move(name), std::move(label), style::kButtonTextSize, goOn ? style::kGoOn : style::kGoBack);
    Place(button, position, style::kButtonSize);
    // Half the height as radius turns the ends into half circles.
    button.GetNode().Get<ui::Image>().SetCornerRadius(style::kButtonSize.y / 2);
    button.GetNode().Get<ui::Text>("Text").SetFontStyle(ui::FontStyle::Bold);
    return button;
}

ui::Button& BoardCloseButton(engine::Node& board) {
    constexpr float kSize = 84;
    ui::Button& button = Button(board, "ButtonClose", "✕", 44, style::kGoBack);
    button.GetNode().Get<ui::Image>().SetCornerRadius(kSize / 2);
    button.GetNode().Get<ui::Text>("Text").SetFontStyle(ui::FontStyle::Bold);
    // Astride the board's upper right corner.
    button.GetNode()
        .Rect()
        .SetAnchors({1, 1}, {1, 1})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta({kSize, kSize})
        .SetAnchoredPosition({-kSize / 4, -kSize / 4});
    return button;
}

engine::Node& PopupWindow(engine::Node& root, BoardPopup& popup, const PopupWindowLayout& layout) {
    popup.Type = layout.type;
    popup.Container = &root;
    popup.isFullScreen = layout.fullScreen;
    if (layout.fullScreen) {
        Stretch(root);
        Dim(root);
    } else {
        // Without a shade the root is just as big as the board, which then fills it.
        Place(root, {0, 0}, layout.boardSize);
    }
    engine::Node& board = Board(root, layout.boardSize);
    popup.boardAnim = BoardTween(board);
    BoardTitle(board, layout.title);
    // The handler holds the popup by reference, so it must not run after the popup is gone.
    BoardCloseButton(board).onClick.Connect(popup, [&popup] { popup.Close(); });
    return board;
}

} // namespace shell::prefab
