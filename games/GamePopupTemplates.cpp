/*
 * Builds the node trees of the game windows and hands the shell one builder function per template
 * path. A local builder creates a root node, puts the popup component on it and lets the shell's
 * prefab code lay out the board. Floating windows then get a drag handle, help and history windows
 * a scrolling list. The finished tree leaves as a unique_ptr, so whoever calls a builder owns the
 * window.
 */
#include "games/GamePopupTemplates.h"

#include "games/dice/baucua/BauCuaWindowPrefab.h"
#include "games/dice/taixiu/TaiXiuWindowPrefab.h"
#include "games/mini/frame/UIDrag.h"
#include "games/mini/minipoker/ModulePopupUIHelpMiniPoker.h"
#include "games/mini/minipoker/ModulePopupUIMiniPoker.h"
#include "games/mini/minipoker/ModulePopupUIMiniPokerHistory.h"
#include "games/mini/slot3x3/ModulePopupUIDaoMo.h"
#include "games/slots/supernova/ModulePopupUIHaiTac.h"
#include "platform/engine/Node.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "shell/ui/PopupBoard.h"
#include "shell/ui/PopupTemplates.h"
#include "shell/ui/PrefabBuilders.h"

#include <memory>
#include <string>

namespace games {
namespace {

using shell::PopupType;
using shell::prefab::PopupWindowLayout;

constexpr engine::Vec2 kSmallFloatingBoard{1000, 620};
// Goes both to the window layout and to List, which derives the scroll area from it; the two must
// agree or the list no longer fits its board.
constexpr engine::Vec2 kListBoard{1300, 780};

// The popup lives on the object that node owns, so the references are good only while that tree
// exists.
template <class Popup> struct Built {
    std::unique_ptr<engine::Node> node;
    Popup& popup;
    engine::Node& board;
};

// Moving the unique_ptr does not move the Node itself, so the references taken before the move
// stay valid in the result.
template <class Popup> Built<Popup> Window(const std::string& name, const PopupWindowLayout& layout) {
    auto node = engine::Node::Create(name);
    auto& popup = node->AddComponent<Popup>();
    engine::Node& board = shell::prefab::PopupWindow(*node, popup, layout);
    return {std::move(node), popup, board};
}

// A floating window, lifted by the drag handle on its own object.
template <class Popup>
Built<Popup> Floating(const std::string& name, PopupType type, const std::string& title, engine::Vec2 board) {
    Built<Popup> built = Window<Popup>(name, {type, title, board, false});
    // The template keyword is needed because the type of built depends on Popup. The popup keeps a
    // reference to the handle.
    built.popup.drag = built.node->template AddComponent<mini::TOVIUIDrag>();
    return built;
}

// A list under the title that the popup scrolls to its top when it opens.
void List(shell::BoardPopup& popup, engine::Node& board, engine::Vec2 boardSize) {
    engine::Node& view = board.CreateChild("Scroll View");
    // With the 1300 x 780 list board the view measures 1180 x 560.
    shell::prefab::Place(view, {0, -50}, {boardSize.x - 120, boardSize.y - 220});
    auto& scroll = view.AddComponent<ui::ScrollRect>();
    view.AddComponent<ui::RectMask2D>();
    engine::Node& content = view.CreateChild("Content");
    // Anchored to the view's top edge across its full width, with the pivot at the top, so a
    // taller content grows downwards. It starts exactly as high as the view, which leaves nothing
    // to scroll until rows make it taller.
    content.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, boardSize.y - 220});
    // The masked view is its own viewport; there is no separate viewport object.
    scroll.SetViewport(&view);
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    popup.scrollView = scroll;
}

// Floating returns a temporary, so its node member moves out without std::move. The builders with
// a named local must write the move, since a unique_ptr cannot be copied.
std::unique_ptr<engine::Node> BuildMiniPoker() {
    return Floating<mini::ModulePopupUIMiniPoker>("MiniPoker", PopupType::MiniPoker, "MINI POKER", kSmallFloatingBoard)
        .node;
}

std::unique_ptr<engine::Node> BuildHelpMiniPoker() {
    auto built = Window<mini::ModulePopupUIHelpMiniPoker>(
        "HelpMiniPoker", {PopupType::Help_MiniPoker, "HƯỚNG DẪN MINI POKER", kListBoard});
    List(built.popup, built.board, kListBoard);
    return std::move(built.node);
}

std::unique_ptr<engine::Node> BuildMiniPokerHistory() {
    auto built = Window<mini::ModulePopupUIMiniPokerHistory>(
        "MiniPokerHistory", {PopupType::History_MiniPoker, "LỊCH SỬ MINI POKER", kListBoard});
    List(built.popup, built.board, kListBoard);
    return std::move(built.node);
}

std::unique_ptr<engine::Node> BuildDaoMo() {
    return Floating<mini::ModulePopupUIDaoMo>("DaoMo", PopupType::DaoMo, "ĐÀO MỎ", kSmallFloatingBoard).node;
}

std::unique_ptr<engine::Node> BuildHaiTac() {
    return Floating<slots::ModulePopupUIHaiTac>("HaiTac", PopupType::HaiTac, "HẢI TẶC", kSmallFloatingBoard).node;
}

} // namespace

// The local builders sit in an unnamed namespace and are reachable only through this table, so a
// new window needs its line here.
void RegisterPopups() {
    using shell::PopupList;
    shell::RegisterPopupTemplate(PopupList::Destroyable, "Popups/TaiXiu", dice::BuildTaiXiuWindow);
    shell::RegisterPopupTemplate(PopupList::Destroyable, "Popups/BauCua", dice::BuildBauCuaWindow);
    shell::RegisterPopupTemplate(PopupList::Destroyable, "Popups/TaixiuTracking", dice::BuildTaixiuTrackingPopup);
    shell::RegisterPopupTemplate(PopupList::Destroyable, "Popups/MiniPoker", BuildMiniPoker);
    shell::RegisterPopupTemplate(PopupList::Destroyable, "Popups/HelpMiniPoker", BuildHelpMiniPoker);
    shell::RegisterPopupTemplate(PopupList::Destroyable, "Popups/MiniPokerHistory", BuildMiniPokerHistory);
    shell::RegisterPopupTemplate(PopupList::Destroyable, "Popups/DaoMo", BuildDaoMo);
    shell::RegisterPopupTemplate(PopupList::Destroyable, "Popups/HaiTac", BuildHaiTac);
}

} // namespace games
