/*
 * Registers a simple scene under each listed table scene's name that is still free; the scene
 * itself is built only when it is opened. The builder gives its entry's marker to a
 * PlaceholderTable, which writes it into CurrentPlace when the back button is pressed. The title
 * and bet are read from SessionState once, while building, so both must be set before the scene
 * loads.
 */
#include "lobby/tables/PlaceholderTableScenes.h"

#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "core/util/GameTextHelper.h"
#include "lobby/tables/PlaceholderTable.h"
#include "lobby/tables/TableListLook.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "shell/scenes/CanvasHelper.h"
#include "shell/scenes/SceneId.h"
#include "shell/scenes/SceneLook.h"
#include "shell/ui/PopupStyle.h"
#include "shell/ui/PrefabBuilders.h"

#include <array>
#include <string>
#include <string_view>

namespace lobby {
namespace {

using shell::SceneId;
namespace look = shell::look;
namespace prefab = shell::prefab;

// The marker is a view of a string literal, so an entry can be copied freely without the text
// going away.
struct TableScene {
    SceneId scene;
    std::string_view returnMarker;
};

// The Xì Tố, Poker, Xì Dách and Chắn tables all come back as "Xito".
constexpr std::array<TableScene, 8> kTableScenes{{
    {SceneId::Phom, "Phom"},
    {SceneId::TLMN, "TLMN"},
    {SceneId::MauBinh, "MauBinh"},
    {SceneId::XocDia, "XocDia"},
    {SceneId::XiTo, "Xito"},
    {SceneId::Poker, "Xito"},
    {SceneId::XiDach, "Xito"},
    {SceneId::Chan, "Xito"},
}};

void BuildPlaceholder(engine::SceneBuilder& scene, std::string_view returnMarker) {
    using core::SessionState;
    engine::Node& canvas = scene.CreateRoot("Canvas");
    canvas.Rect().Stretch();
    canvas.AddComponent<ui::Canvas>();
    canvas.AddComponent<shell::CanvasHelper>();
    look::Backdrop(canvas, "Background", look::kFelt);
    auto& table = canvas.AddComponent<PlaceholderTable>();
    // The component gets its own string, independent of the table entry.
    table.returnMarker = std::string(returnMarker);

    const std::string title = core::GameTextHelper::GameDisplayName(SessionState::CurrentGameCode);
    tablelook::Label(canvas, "Title", title, 84, look::kGold, {0, 200}, {1600, 120});
    prefab::Place(prefab::Text(canvas, "Table",
                               "Mức cược " + core::NetworkHub::FormatThousands(SessionState::CurrentBet), 48,
                               look::kCream),
                  {0, 60}, {1600, 80});
    prefab::Place(prefab::Text(canvas, "Note", "Bàn chơi của trò chơi này sắp ra mắt.", 40, shell::popupstyle::kText),
                  {0, -40}, {1600, 70});
    ui::Button& back = tablelook::RoundedButton(canvas, "ButtonBack", "VỀ DANH SÁCH BÀN", 42,
                                                shell::popupstyle::kGoBack, {0, -220}, {560, 110});
    back.onClick.Connect(table, [&table] { table.OnClickBack(); });
}

} // namespace

void RegisterPlaceholderTableScenes() {
    for (const TableScene& entry : kTableScenes) {
        std::string name(shell::SceneName(entry.scene));
        // A name already taken keeps its scene, so a repeated call changes nothing.
        if (engine::SceneManager::IsRegistered(name)) {
            continue;
        }
        // The marker is captured by value because the builder runs later, when the loop variable
        // is gone.
        engine::SceneManager::Register(
            name, [marker = entry.returnMarker](engine::SceneBuilder& scene) { BuildPlaceholder(scene, marker); });
    }
}

} // namespace lobby
