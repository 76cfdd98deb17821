/*
 * Leaves a table in a fixed order; without a client the server message is skipped, but the marker
 * and the scene change still happen.
 */
#include "lobby/tables/PlaceholderTable.h"

#include "core/net/GameClient.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "lobby/tables/TableListWire.h"
#include "shell/scenes/SceneManager.h"
#include "shell/sound/SoundType.h"
#include "shell/ui/UiSound.h"

namespace lobby {

void PlaceholderTable::OnClickBack() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    if (core::GameClient* client = core::NetworkHub::Client()) {
        client->Send(tablewire::EnterParentPlace(0), core::Loading::Shown);
    }
    // Set before the load, because the table list picks its first request by CurrentPlace.
    core::SessionState::CurrentPlace = returnMarker;
    if (auto loader = shell::QJSceneManager::SceneManager::Instance()) {
        loader->LoadScene(shell::SceneId::TableList, true);
    }
}

} // namespace lobby
