/*
 * Makes the client's scenes, popups and service templates known by calling each module's own
 * Register function, and then lets the settings redirect a table to another scene. None of these
 * calls takes an engine, and RunApp makes them before it creates one. The first scene is loaded by
 * name later, so its registration has to be done by then.
 */
#include "app/Registration.h"

#include "app/AppSettings.h"
#include "app/StartScene.h"
#include "games/GamePopupTemplates.h"
#include "games/cards/phom/PhomScene.h"
#include "games/cards/tienlen/TienLenScene.h"
#include "games/cards/tienlenboard/BoardEntry.h"
#include "games/dice/xocdia/XocDiaScene.h"
#include "lobby/account/AccountPopups.h"
#include "lobby/lobby/LobbyScene.h"
#include "lobby/social/ChartControlPrefab.h"
#include "lobby/social/ChatPopupPrefab.h"
#include "lobby/social/ProfilePopupsPrefab.h"
#include "lobby/social/SocialFormsPrefab.h"
#include "lobby/tables/CardGames.h"
#include "lobby/tables/PlaceholderTableScenes.h"
#include "lobby/tables/TableListScene.h"
#include "shell/dock/MiniGameDockPrefab.h"
#include "shell/l10n/LanguageManagerTemplate.h"
#include "shell/l10n/SelectLanguagePopup.h"
#include "shell/overlay/OverlayPrefab.h"
#include "shell/scenes/LoadingScene.h"
#include "shell/scenes/SceneServiceTemplates.h"
#include "shell/sound/SoundManagerTemplate.h"
#include "shell/ui/PopupManagerTemplate.h"
#include "shop/ShopPopupTemplates.h"

namespace app {

// A new game's table scene belongs ahead of the placeholder call at the end, so that the
// placeholders find its place already taken.
void RegisterScenesAndPrefabs() {
    RegisterStartScene();
    shell::RegisterOverlay();
    lobby::RegisterChartPanel(); // built into the overlay
    shell::RegisterMiniGameDock();
    shell::RegisterLoadingScene();
    games::RegisterPopups();
    shop::RegisterPopups();
    lobby::RegisterLobbyScene();
    cards::tienlen::RegisterTienLenScene();
    cards::tienlenboard::RegisterBoardEntryScene();
    cards::phom::RegisterPhomScene();
    games::dice::xocdia::RegisterXocDiaScene();
    lobby::RegisterAccountPopups();
    lobby::RegisterChatPopup();
    lobby::RegisterProfilePopups();
    lobby::RegisterMailAndFormPopups();
    shell::RegisterSelectLanguagePopup();
    lobby::RegisterTableListScene();
    lobby::RegisterPlaceholderTableScenes(); // last: only where no game has its table scene yet
}

// Kept apart from the scenes because these are templates to copy from, not things that are loaded
// by name.
void RegisterServiceTemplates() {
    shell::RegisterSoundNewManagerTemplate();
    shell::RegisterLanguageManagerTemplate();
    shell::RegisterSceneManagerTemplate();
    shell::RegisterGameManagerTemplate();
    shell::RegisterPopupManagerTemplate();
}

// Without --second-board nothing is set here, and the tables keep the scene they have. With it,
// only the table key "1" is redirected.
void ChooseTableScenes(const AppSettings& settings) {
    if (settings.secondBoard) {
        lobby::SetTableScene("1", cards::tienlenboard::kBoardSceneId);
    }
}

} // namespace app
