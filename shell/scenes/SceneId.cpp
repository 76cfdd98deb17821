#include "shell/scenes/SceneId.h"

#include <array>

namespace shell {
namespace {

constexpr std::array<std::string_view, 19> kNames{
    "StartScene", "Loading", "Lobby", "GamePlay", "sceneLoading", "Dragon", "Fire",  "Gods",   "TableList", "TLMN",
    "Phom",       "MauBinh", "Chan",  "Table",    "XiTo",         "XiDach", "Poker", "XocDia", "None",
};

} // namespace

std::string_view SceneName(SceneId id) {
    auto index = static_cast<int32_t>(id);
    return index >= 0 && index < static_cast<int32_t>(kNames.size()) ? kNames[static_cast<size_t>(index)]
                                                                     : std::string_view{};
}

std::optional<SceneId> SceneIdOfName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<SceneId>(i);
        }
    }
    return std::nullopt;
}

} // namespace shell
