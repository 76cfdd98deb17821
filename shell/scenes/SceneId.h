#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace shell {

// The scenes of the client. A scene is loaded by the name of its member, so the member names are the scene
// names ("Lobby" for Lobby).
enum class SceneId : int32_t {
    StartScene = 0, // loading bar, start-up steps, sign-in popup; loaded again after a disconnect
    Loading = 1,    // after a successful sign-in: the overlay is made there and moves on to the lobby
    Lobby = 2,      // root SceneMain
    GamePlay = 3,
    sceneLoading = 4, // the loading screen every loading transition passes through
    Dragon = 5,
    Fire = 6,
    Gods = 7,
    TableList = 8,
    TLMN = 9,
    Phom = 10,
    MauBinh = 11,
    Chan = 12,
    Table = 13,
    XiTo = 14,
    XiDach = 15,
    Poker = 16,
    XocDia = 17,
    None = 18,
};

// The member name; empty for a value outside the enumeration.
std::string_view SceneName(SceneId id);
// The member of that name, exact match.
std::optional<SceneId> SceneIdOfName(std::string_view name);

} // namespace shell
